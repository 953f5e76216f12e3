// The Java side as the library sees it: the JavaVM kept from JNI_OnLoad, the host's classes
// held as global references, and the rules every crossing follows (the engine's thread only, a
// pending Java exception cleared and logged after every call, local references deleted).
#pragma once

#include <jni.h>

#include <string>

namespace jnihost {

/// Keeps the VM and looks up the host's classes; called once from JNI_OnLoad.
void attachVm(JavaVM* vm);
/// The calling thread's JNIEnv, or null when the thread is not attached to the VM.
JNIEnv* currentEnv();
/// The host's class with the static methods (a global reference), or null when it was missing.
jclass hostClass();

/// Marks the calling thread as inside a call into the host's method (for the refusal of a host
/// that calls the game back from there) for the scope's life.
class HostCallScope {
public:
    explicit HostCallScope(const char* method);
    ~HostCallScope();
    HostCallScope(const HostCallScope&) = delete;
    HostCallScope& operator=(const HostCallScope&) = delete;

private:
    const char* outer_;
};
/// The host method the calling thread is inside, or null.
const char* currentHostCall();

/// True when a java.nio.Buffer may be written: false for a read-only one (such as a file mapped
/// read-only, whose memory a write would fault on), or when the question throws.
bool isWritableBuffer(JNIEnv* env, jobject buffer);

/// Clears a pending Java exception after a call into Java, logging what was called; true when
/// there was one. The game goes on either way.
bool clearException(JNIEnv* env, const char* what);
/// A Java string as UTF-8 ("" for null); the local reference is left to the caller.
std::string toUtf8(JNIEnv* env, jstring text);
/// A new Java string (a local reference) of UTF-8 text, decoded by Java itself, so text the
/// VM's modified UTF-8 would reject is safe; null when it cannot be made.
jstring fromUtf8(JNIEnv* env, const std::string& text);

}  // namespace jnihost
