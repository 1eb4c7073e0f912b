#pragma once

#include <memory>

namespace vuxhost {

/// Anything that a Windows handle can stand for.
class HandleObject {
public:
    HandleObject() = default;
    HandleObject(const HandleObject&) = delete;
    HandleObject& operator=(const HandleObject&) = delete;
    virtual ~HandleObject() = default;

    /// A number that is never used again, so that a stale handle finds nothing.
    void* Handle() const { return _handle; }

private:
    friend void* OpenHandle(std::shared_ptr<HandleObject>, bool);

    void* _handle = nullptr;
};

/// Keeps iObject until its handle is closed. A permanent handle is never closed and does not count as open.
void* OpenHandle(std::shared_ptr<HandleObject> iObject, bool iPermanent = false);
void CloseHandle(const HandleObject& iObject);
std::shared_ptr<HandleObject> ShareHandleObject(const void* iHandle);
HandleObject* FindHandleObject(const void* iHandle);

/// Null unless iHandle is open and stands for a T.
template <class T>
T* Find(const void* iHandle) {
    return dynamic_cast<T*>(FindHandleObject(iHandle));
}

/// Closes iHandle if it stands for a T, and hands the object over.
template <class T>
std::shared_ptr<T> Take(const void* iHandle) {
    auto object = std::dynamic_pointer_cast<T>(ShareHandleObject(iHandle));
    if (object) CloseHandle(*object);
    return object;
}

}  // namespace vuxhost
