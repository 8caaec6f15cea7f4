#pragma once

#include "engine/Singletons.h"

// The game's per-type singletons. Users read `_instance` and call `createInstance` when it is
// null; whoever replaces a singleton deletes it through the virtual destructor and clears
// `_instance` first. Each one made joins the engine's list of singletons, so that ending them
// all (between tests, say) reaches every one. Main thread only; nothing locks.
template <class T>
class BaseSingle {
public:
    static T* _instance;

    // False, changing nothing, when the instance exists; otherwise makes it and answers its
    // initFromCreateInstance.
    static bool createInstance() {
        if (_instance) return false;
        _instance = new T();
        engine::Singletons::add(&BaseSingle::destroyInstance);
        return _instance->initFromCreateInstance();
    }

    // The instance, made first when there is none: the get-or-create of every user.
    static T* getOrCreate() {
        if (!_instance) createInstance();
        return _instance;
    }

    // Deletes the instance (if any) and clears `_instance`.
    static void destroyInstance() {
        T* instance = _instance;
        _instance = nullptr;
        engine::Singletons::remove(&BaseSingle::destroyInstance);
        delete instance;
    }

    virtual ~BaseSingle() = default;
    virtual bool initFromCreateInstance() { return true; }
};

template <class T>
T* BaseSingle<T>::_instance = nullptr;
