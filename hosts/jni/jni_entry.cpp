// The library's entry points, and nothing else is exported: JNI_OnLoad, the natives that drive
// the game, and the two rewarded-video reports. Each entry admits only the engine's thread of a
// started game, and no C++ exception ever crosses into Java.
#include <jni.h>

#include <exception>

#include "bridge/mivo_sdk_manager.h"
#include "engine/platform/log.h"
#include "hosts/jni/java_vm.h"
#include "hosts/jni/jni_names.h"
#include "hosts/jni/native_session.h"

namespace {
using jnihost::NativeSession;

/// Runs an entry's work, turning any C++ exception into one log line.
template <class Work>
void guarded(const char* entry, Work work) {
    try {
        work();
    } catch (const std::exception& e) {
        ENG_LOG_ERROR("jni", "%s failed: %s", entry, e.what());
    } catch (...) {
        ENG_LOG_ERROR("jni", "%s failed", entry);
    }
}

/// Runs the work when the session admits the entry.
template <class Work>
void admitted(const char* entry, Work work) {
    guarded(entry, [&] {
        if (NativeSession::get().admit(entry)) work();
    });
}
}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    guarded("JNI_OnLoad", [vm] {
        // Refused calls and exceptions thrown by the host are warnings a phone's log should show.
        eng::setLogLevel(eng::LogLevel::Warning);
        jnihost::attachVm(vm);
    });
    return JNI_VERSION_1_6;
}

JNIEXPORT jboolean JNICALL TESSALUNA_JNI_GAME_NATIVE(init)(JNIEnv* env, jclass, jstring assetDir, jstring dataDir,
                                                          jint width, jint height) {
    bool started = false;
    guarded("init", [&] {
        started = NativeSession::get().init(jnihost::toUtf8(env, assetDir), jnihost::toUtf8(env, dataDir), width,
                                            height);
    });
    return started ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL TESSALUNA_JNI_GAME_NATIVE(step)(JNIEnv*, jclass) {
    admitted("step", [] { NativeSession::get().step(); });
}

JNIEXPORT void JNICALL TESSALUNA_JNI_GAME_NATIVE(touch)(JNIEnv*, jclass, jint phase, jfloat x, jfloat y) {
    admitted("touch", [&] { NativeSession::get().touch(phase, x, y); });
}

JNIEXPORT void JNICALL TESSALUNA_JNI_GAME_NATIVE(backKey)(JNIEnv*, jclass) {
    admitted("backKey", [] { NativeSession::get().backKey(); });
}

JNIEXPORT void JNICALL TESSALUNA_JNI_GAME_NATIVE(pause)(JNIEnv*, jclass) {
    admitted("pause", [] { NativeSession::get().pause(); });
}

JNIEXPORT void JNICALL TESSALUNA_JNI_GAME_NATIVE(resume)(JNIEnv*, jclass) {
    admitted("resume", [] { NativeSession::get().resume(); });
}

JNIEXPORT void JNICALL TESSALUNA_JNI_GAME_NATIVE(render)(JNIEnv* env, jclass, jobject buffer) {
    admitted("render", [&] {
        // A heap buffer has no address (null) and its capacity reads -1: both are refused.
        void* address = buffer ? env->GetDirectBufferAddress(buffer) : nullptr;
        const jlong capacity = buffer ? env->GetDirectBufferCapacity(buffer) : -1;
        NativeSession::get().render(static_cast<uint8_t*>(address), capacity < 0 ? 0 : size_t(capacity));
    });
}

JNIEXPORT jstring JNICALL TESSALUNA_JNI_GAME_NATIVE(state)(JNIEnv* env, jclass) {
    jstring out = nullptr;
    admitted("state", [&] {
        out = jnihost::fromUtf8(env, NativeSession::get().state());
    });
    return out;
}

JNIEXPORT void JNICALL TESSALUNA_JNI_VIDEO_NATIVE(onRewardVideoSuccess)(JNIEnv*, jclass) {
    admitted("onRewardVideoSuccess", [] { MivoSDKManager::onRewardVideoSuccess(); });
}

JNIEXPORT void JNICALL TESSALUNA_JNI_VIDEO_NATIVE(onRewardVideoClose)(JNIEnv*, jclass) {
    admitted("onRewardVideoClose", [] { MivoSDKManager::onRewardVideoClose(); });
}

}  // extern "C"
