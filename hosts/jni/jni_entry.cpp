// The library's entry points, and nothing else is exported: JNI_OnLoad, the natives that drive
// the game, and the two rewarded-video reports. Each entry admits only the engine's thread of a
// started game outside any host method the game called, answers false (or null) when refused,
// and no C++ exception ever crosses into Java.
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

/// Runs the work when the session admits the entry; false when it was refused or failed.
template <class Work>
bool admitted(const char* entry, Work work) {
    bool done = false;
    guarded(entry, [&] {
        NativeSession& session = NativeSession::get();
        NativeSession::Entry inside = session.enter(entry);
        if (!inside) return;
        done = work();
        session.runDeferred();
    });
    return done;
}

jboolean asJava(bool b) { return b ? JNI_TRUE : JNI_FALSE; }

/// A report of the rewarded video: made from inside a host method (a host that closes the video
/// at once, in showRewardVideoJNI), it is held to the end of the frame instead of running under it.
void videoReport(const char* entry, void (*report)()) {
    guarded(entry, [&] {
        if (NativeSession::insideEntry()) {
            NativeSession::get().deferToEndOfEntry(entry, report);
            return;
        }
        admitted(entry, [report] {
            report();
            return true;
        });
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
    return asJava(started);
}

JNIEXPORT jboolean JNICALL TESSALUNA_JNI_GAME_NATIVE(step)(JNIEnv*, jclass) {
    return asJava(admitted("step", [] {
        NativeSession::get().step();
        return true;
    }));
}

JNIEXPORT jboolean JNICALL TESSALUNA_JNI_GAME_NATIVE(touch)(JNIEnv*, jclass, jint phase, jfloat x, jfloat y) {
    return asJava(admitted("touch", [&] { return NativeSession::get().touch(phase, x, y); }));
}

JNIEXPORT jboolean JNICALL TESSALUNA_JNI_GAME_NATIVE(backKey)(JNIEnv*, jclass) {
    return asJava(admitted("backKey", [] {
        NativeSession::get().backKey();
        return true;
    }));
}

JNIEXPORT jboolean JNICALL TESSALUNA_JNI_GAME_NATIVE(pause)(JNIEnv*, jclass) {
    return asJava(admitted("pause", [] {
        NativeSession::get().pause();
        return true;
    }));
}

JNIEXPORT jboolean JNICALL TESSALUNA_JNI_GAME_NATIVE(resume)(JNIEnv*, jclass) {
    return asJava(admitted("resume", [] {
        NativeSession::get().resume();
        return true;
    }));
}

JNIEXPORT jboolean JNICALL TESSALUNA_JNI_GAME_NATIVE(render)(JNIEnv* env, jclass, jobject buffer) {
    return asJava(admitted("render", [&] {
        NativeSession& session = NativeSession::get();
        // A heap buffer has no address (null) and its capacity reads -1; a read-only one (a file
        // mapped read-only) has an address that faults when written.
        if (buffer && env->GetDirectBufferAddress(buffer) && !jnihost::isWritableBuffer(env, buffer)) {
            session.refuse("render", "refused: the buffer is read-only; pass a writable direct buffer");
            return false;
        }
        void* address = buffer ? env->GetDirectBufferAddress(buffer) : nullptr;
        const jlong capacity = buffer ? env->GetDirectBufferCapacity(buffer) : -1;
        return session.render(static_cast<uint8_t*>(address), capacity < 0 ? 0 : size_t(capacity));
    }));
}

JNIEXPORT jstring JNICALL TESSALUNA_JNI_GAME_NATIVE(state)(JNIEnv* env, jclass) {
    jstring out = nullptr;
    admitted("state", [&] {
        out = jnihost::fromUtf8(env, NativeSession::get().state());
        return true;
    });
    return out;
}

JNIEXPORT void JNICALL TESSALUNA_JNI_VIDEO_NATIVE(onRewardVideoSuccess)(JNIEnv*, jclass) {
    videoReport("onRewardVideoSuccess", &MivoSDKManager::onRewardVideoSuccess);
}

JNIEXPORT void JNICALL TESSALUNA_JNI_VIDEO_NATIVE(onRewardVideoClose)(JNIEnv*, jclass) {
    videoReport("onRewardVideoClose", &MivoSDKManager::onRewardVideoClose);
}

}  // extern "C"
