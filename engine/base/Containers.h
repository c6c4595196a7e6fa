// Reference-counted value and container objects that the game passes around:
// an engine string, array (retains its elements), dictionary with text keys,
// and boxed integers and booleans.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {

class String : public Ref {
public:
    static String* create(std::string text);
    static String* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
    bool init(std::string text);

    const std::string& text() const { return text_; }
    const char* c_str() const { return text_.c_str(); }
    std::size_t length() const { return text_.size(); }
    int intValue() const;  // leading decimal integer, 0 when there is none
    bool isEqual(const String* other) const { return other && other->text_ == text_; }

private:
    std::string text_;
};

class Integer : public Ref {
public:
    static Integer* create(int value);
    bool init(int value);
    int value() const { return value_; }

private:
    int value_ = 0;
};

class Bool : public Ref {
public:
    static Bool* create(bool value);
    bool init(bool value);
    bool value() const { return value_; }

private:
    bool value_ = false;
};

// An ordered list that retains its elements.
class Array : public Ref {
public:
    static Array* create();
    static Array* createWithCapacity(std::size_t capacity);
    bool init(std::size_t capacity = 0);

    void addObject(Ref* object);
    void insertObject(Ref* object, std::size_t index);
    void removeObject(Ref* object);  // the first occurrence
    void removeObjectAtIndex(std::size_t index);
    void removeAllObjects();
    bool containsObject(const Ref* object) const;
    // Index of the first occurrence, or -1.
    long indexOfObject(const Ref* object) const;

    std::size_t count() const { return objects_.size(); }
    Ref* objectAtIndex(std::size_t index) const;  // null when out of range
    Ref* lastObject() const { return objects_.empty() ? nullptr : objects_.back().get(); }
    template <class T>
    T* at(std::size_t index) const {
        return dynamic_cast<T*>(objectAtIndex(index));
    }

    auto begin() const { return objects_.begin(); }
    auto end() const { return objects_.end(); }

private:
    std::vector<RefPtr<Ref>> objects_;
};

// Text keys to retained objects, iterated in key order.
class Dictionary : public Ref {
public:
    static Dictionary* create();
    bool init();

    void setObject(Ref* object, const std::string& key);
    void removeObjectForKey(const std::string& key);
    Ref* objectForKey(const std::string& key) const;  // null when absent
    template <class T>
    T* objectForKey(const std::string& key) const {
        return dynamic_cast<T*>(objectForKey(key));
    }
    std::vector<std::string> allKeys() const;
    std::size_t count() const { return objects_.size(); }

private:
    std::map<std::string, RefPtr<Ref>> objects_;
};

}  // namespace engine
