/*
 * Holds the JavaVM and global references to the host's classes, and gives the rest of the JNI code
 * its environment, string conversion and exception clearing. attachVm has to run first: until it
 * stores the VM, currentEnv answers null and hostClass has nothing to give. The host method in
 * progress is noted per thread, so no lock is needed for it.
 */
#include "hosts/jni/java_vm.h"

#include "engine/platform/log.h"
#include "hosts/jni/jni_names.h"

namespace jnihost {
namespace {
// Written once by JNI_OnLoad, before any other entry can run.
JavaVM* gVm = nullptr;
jclass gHostClass = nullptr;
jclass gVideoClass = nullptr;
jmethodID gBufferIsReadOnly = nullptr;  // java.nio.Buffer.isReadOnly, a class the VM never unloads

thread_local const char* tHostCall = nullptr;

/// A global reference to a class, or null (with one log line) when the VM does not know it.
jclass findClass(JNIEnv* env, const char* name) {
    jclass local = env->FindClass(name);
    if (!local) {
        // A failed FindClass leaves an exception pending, and few JNI functions may be called
        // until it is cleared.
        env->ExceptionClear();
        ENG_LOG_WARN("jni", "class %s not found; its calls are skipped", name);
        return nullptr;
    }
    // A local reference dies when the native method returns; the global one lasts, and keeps the
    // class loaded.
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return global;
}
}  // namespace

void attachVm(JavaVM* vm) {
    gVm = vm;
    JNIEnv* env = currentEnv();
    if (!env) return;
    // The null checks keep a second attachVm from leaking the references already held.
    if (!gHostClass) gHostClass = findClass(env, TESSALUNA_JNI_HOST_CLASS);
    if (!gVideoClass) gVideoClass = findClass(env, TESSALUNA_JNI_VIDEO_CLASS);
    if (jclass buffer = env->FindClass("java/nio/Buffer")) {
        gBufferIsReadOnly = env->GetMethodID(buffer, "isReadOnly", "()Z");
        env->DeleteLocalRef(buffer);
    }
    if (env->ExceptionCheck()) env->ExceptionClear();
}

// Saving the outer name makes scopes nest: if showExit runs inside showCommon, its end brings back
// "showCommon", and the outermost end brings back null. Only the pointer is kept, so the text must
// outlive the scope.
HostCallScope::HostCallScope(const char* method) : outer_(tHostCall) { tHostCall = method; }
HostCallScope::~HostCallScope() { tHostCall = outer_; }
const char* currentHostCall() { return tHostCall; }

bool isWritableBuffer(JNIEnv* env, jobject buffer) {
    // Without the method ID the question cannot be asked, so the buffer counts as not writable.
    if (!buffer || !gBufferIsReadOnly) return false;
    const jboolean readOnly = env->CallBooleanMethod(buffer, gBufferIsReadOnly);
    if (clearException(env, "Buffer.isReadOnly")) return false;
    return readOnly == JNI_FALSE;
}

JNIEnv* currentEnv() {
    if (!gVm) return nullptr;
    void* env = nullptr;
    if (gVm->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) return nullptr;
    return static_cast<JNIEnv*>(env);
}

jclass hostClass() { return gHostClass; }

bool clearException(JNIEnv* env, const char* what) {
    if (!env->ExceptionCheck()) return false;
    jthrowable thrown = env->ExceptionOccurred();
    // Cleared before toString is looked up and called, since Java code may not be called with an
    // exception pending; the local reference in thrown stays valid.
    env->ExceptionClear();
    std::string message = "(no message)";
    if (jclass throwable = env->FindClass("java/lang/Throwable")) {
        jmethodID toString = env->GetMethodID(throwable, "toString", "()Ljava/lang/String;");
        if (toString && thrown) {
            auto text = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
            // The host's own toString may throw too; the message then stays "(no message)".
            if (env->ExceptionCheck()) env->ExceptionClear();
            else message = toUtf8(env, text);
            if (text) env->DeleteLocalRef(text);
        }
        env->DeleteLocalRef(throwable);
    }
    if (env->ExceptionCheck()) env->ExceptionClear();
    if (thrown) env->DeleteLocalRef(thrown);
    ENG_LOG_WARN("jni", "%s threw %s; the game goes on", what, message.c_str());
    return true;
}

std::string toUtf8(JNIEnv* env, jstring text) {
    if (!text) return {};
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) {
        env->ExceptionClear();  // out of memory: treat as empty
        return {};
    }
    std::string out(chars);
    env->ReleaseStringUTFChars(text, chars);
    return out;
}

jstring fromUtf8(JNIEnv* env, const std::string& text) {
    jstring out = nullptr;
    jclass stringClass = env->FindClass("java/lang/String");
    // Each step runs only if the one before it succeeded, so the first failure skips the rest and
    // leaves its one exception for clearException below.
    jmethodID decode = stringClass ? env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V") : nullptr;
    jbyteArray bytes = decode ? env->NewByteArray(jsize(text.size())) : nullptr;
    jstring charset = bytes ? env->NewStringUTF("UTF-8") : nullptr;
    if (charset) {
        env->SetByteArrayRegion(bytes, 0, jsize(text.size()), reinterpret_cast<const jbyte*>(text.data()));
        out = static_cast<jstring>(env->NewObject(stringClass, decode, bytes, charset));
    }
    if (clearException(env, "making a Java string")) out = nullptr;
    if (charset) env->DeleteLocalRef(charset);
    if (bytes) env->DeleteLocalRef(bytes);
    if (stringClass) env->DeleteLocalRef(stringClass);
    return out;
}

}  // namespace jnihost
