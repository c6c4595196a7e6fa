#include "engine/base/Containers.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace engine {

String* String::create(std::string text) {
    return createAutoreleased<String>(std::move(text));
}

String* String::createWithFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    if (length > 0) std::vsnprintf(text.data(), text.size() + 1, format, args);
    va_end(args);
    return create(std::move(text));
}

bool String::init(std::string text) {
    text_ = std::move(text);
    return true;
}

int String::intValue() const {
    return std::atoi(text_.c_str());
}

Integer* Integer::create(int value) {
    return createAutoreleased<Integer>(value);
}
bool Integer::init(int value) {
    value_ = value;
    return true;
}

Bool* Bool::create(bool value) {
    return createAutoreleased<Bool>(value);
}
bool Bool::init(bool value) {
    value_ = value;
    return true;
}

Array* Array::create() {
    return createAutoreleased<Array>(std::size_t{0});
}
Array* Array::createWithCapacity(std::size_t capacity) {
    return createAutoreleased<Array>(capacity);
}
bool Array::init(std::size_t capacity) {
    objects_.reserve(capacity);
    return true;
}

void Array::addObject(Ref* object) {
    if (object) objects_.emplace_back(object);
}

void Array::insertObject(Ref* object, std::size_t index) {
    if (!object) return;
    if (index > objects_.size()) index = objects_.size();
    objects_.insert(objects_.begin() + static_cast<long>(index), RefPtr<Ref>(object));
}

void Array::removeObject(Ref* object) {
    long index = indexOfObject(object);
    if (index >= 0) removeObjectAtIndex(static_cast<std::size_t>(index));
}

void Array::removeObjectAtIndex(std::size_t index) {
    if (index < objects_.size()) objects_.erase(objects_.begin() + static_cast<long>(index));
}

void Array::removeAllObjects() {
    objects_.clear();
}

bool Array::containsObject(const Ref* object) const {
    return indexOfObject(object) >= 0;
}

long Array::indexOfObject(const Ref* object) const {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        if (objects_[i].get() == object) return static_cast<long>(i);
    }
    return -1;
}

Ref* Array::objectAtIndex(std::size_t index) const {
    return index < objects_.size() ? objects_[index].get() : nullptr;
}

Dictionary* Dictionary::create() {
    return createAutoreleased<Dictionary>();
}
bool Dictionary::init() {
    return true;
}

void Dictionary::setObject(Ref* object, const std::string& key) {
    if (!object) {
        objects_.erase(key);
        return;
    }
    objects_[key] = object;
}

void Dictionary::removeObjectForKey(const std::string& key) {
    objects_.erase(key);
}

Ref* Dictionary::objectForKey(const std::string& key) const {
    auto found = objects_.find(key);
    return found == objects_.end() ? nullptr : found->second.get();
}

std::vector<std::string> Dictionary::allKeys() const {
    std::vector<std::string> keys;
    keys.reserve(objects_.size());
    for (const auto& [key, value] : objects_) keys.push_back(key);
    return keys;
}

}  // namespace engine
