// Callbacks that a control offers to others (init, destroy, size, event, notify, paint), made with
// MakeDelegate from a free function or an object's member function.
#pragma once

#include <cstring>
#include <functional>
#include <vector>

namespace zth::duilib {

// One callback taking the event's data (a TEventUI*, TNotifyUI*, the control ...). It returns
// false to stop the event: the delegates after it and the control's own handling are skipped.
class CDelegate {
public:
    using Function = bool (*)(void*);

    CDelegate() = default;
    explicit CDelegate(Function function) : _call([function](void* p) { return function(p); }), _object(nullptr),
                                            _key(reinterpret_cast<const void*>(function)) {}
    template <class T>
    CDelegate(T* object, bool (T::*method)(void*))
        : _call([object, method](void* p) { return (object->*method)(p); }), _object(object), _key(keyOf(method)) {}

    bool operator()(void* param) const { return _call ? _call(param) : true; }
    // Delegates are equal when they call the same function on the same object.
    bool operator==(const CDelegate& other) const { return _object == other._object && _key == other._key; }

private:
    template <class M>
    static const void* keyOf(M method) {
        // Member function pointers have no order; their bytes identify them well enough here.
        const void* key = nullptr;
        static_assert(sizeof(M) >= sizeof(key));
        std::memcpy(&key, &method, sizeof(key));
        return key;
    }

    std::function<bool(void*)> _call;
    const void* _object = nullptr;
    const void* _key = nullptr;
};

inline CDelegate MakeDelegate(bool (*function)(void*)) { return CDelegate(function); }
template <class T>
CDelegate MakeDelegate(T* object, bool (T::*method)(void*)) {
    return CDelegate(object, method);
}

class CEventSource {
public:
    explicit operator bool() const { return !_delegates.empty(); }
    void operator+=(const CDelegate& delegate) { _delegates.push_back(delegate); }
    void operator+=(CDelegate::Function function) { *this += CDelegate(function); }
    void operator-=(const CDelegate& delegate);
    void operator-=(CDelegate::Function function) { *this -= CDelegate(function); }
    // Calls every delegate in order; false as soon as one returns false.
    bool operator()(void* param) const;

private:
    std::vector<CDelegate> _delegates;
};

}  // namespace zth::duilib
