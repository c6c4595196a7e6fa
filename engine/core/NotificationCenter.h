// Named notifications: observers register a call-back for a name; posting the name calls
// each of them with the posted object. Observers added or removed during a post are safe.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Ref;

class NotificationCenter {
public:
    using Callback = std::function<void(Ref* object)>;

    static NotificationCenter& shared();

    // `observer` identifies the registration (weak). Adding the same observer and name twice
    // replaces the first call-back.
    void addObserver(const void* observer, const std::string& name, Callback callback);
    template <class T, class U>
    void addObserver(T* observer, void (U::*method)(Ref*), const std::string& name) {
        addObserver(static_cast<const void*>(observer), name,
                    [observer, method](Ref* object) { (observer->*method)(object); });
    }
    void removeObserver(const void* observer, const std::string& name);
    void removeAllObservers(const void* observer);
    void removeEverything();

    // Returns how many observers were called.
    std::size_t postNotification(const std::string& name, Ref* object = nullptr);
    std::size_t observerCount(const std::string& name) const;

private:
    struct Observer {
        const void* observer;
        std::string name;
        std::shared_ptr<Callback> callback;
        bool removed = false;
    };
    std::vector<Observer> observers_;
    int postDepth_ = 0;
};

}  // namespace engine
