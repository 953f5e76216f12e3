/*
 * Turns the game's host calls into static Java calls on the calling thread: the recording base
 * notes the call, then the method is looked up by name and run. Method IDs are not cached, so the
 * lookup is repeated at every call. While Java runs, a HostCallScope holds the method's name,
 * which the session puts in its message when the host calls back.
 */
#include "hosts/jni/jni_host_bridge.h"

#include "hosts/jni/java_vm.h"

namespace jnihost {
namespace {
/// The host's static method, or null when the host or the method is missing (the lookup's
/// NoSuchMethodError is cleared without a word: a host may leave methods out).
jmethodID staticMethod(JNIEnv* env, const char* name, const char* signature) {
    if (!env || !hostClass()) return nullptr;
    jmethodID method = env->GetStaticMethodID(hostClass(), name, signature);
    if (!method) env->ExceptionClear();
    return method;
}
}  // namespace

void JniHostBridge::callVoid(const char* method) {
    JNIEnv* env = currentEnv();
    jmethodID id = staticMethod(env, method, "()V");
    if (!id) return;
    // Opened only once the method is found, so a missing one is never reported as in progress; it
    // also covers clearException, which may run the host's toString.
    HostCallScope inside(method);
    env->CallStaticVoidMethod(hostClass(), id);
    clearException(env, method);
}

void JniHostBridge::showAdmobJNI() { RecordingHostBridge::showAdmobJNI(); callVoid("showAdmobJNI"); }
void JniHostBridge::hideAdmobJNI() { RecordingHostBridge::hideAdmobJNI(); callVoid("hideAdmobJNI"); }
void JniHostBridge::showChartBoostJNI() { RecordingHostBridge::showChartBoostJNI(); callVoid("showChartBoostJNI"); }
void JniHostBridge::showAdmobInterstitialAdJNI() {
    RecordingHostBridge::showAdmobInterstitialAdJNI();
    callVoid("showAdmobInterstitialAdJNI");
}
// A host may report the video from inside this call; the report is then held and runs through
// runDeferred, after the entry's own work.
void JniHostBridge::showRewardVideoJNI() { RecordingHostBridge::showRewardVideoJNI(); callVoid("showRewardVideoJNI"); }
void JniHostBridge::showExit() { RecordingHostBridge::showExit(); callVoid("showExit"); }
void JniHostBridge::showCommon() { RecordingHostBridge::showCommon(); callVoid("showCommon"); }
void JniHostBridge::onCommon() { RecordingHostBridge::onCommon(); callVoid("onCommon"); }
void JniHostBridge::onMore() { RecordingHostBridge::onMore(); callVoid("onMore"); }
void JniHostBridge::onYinSiZhengCe() { RecordingHostBridge::onYinSiZhengCe(); callVoid("onYinSiZhengCe"); }
void JniHostBridge::savePrintScreen() { RecordingHostBridge::savePrintScreen(); callVoid("savePrintScreen"); }
void JniHostBridge::sendEmailPrintScreen() {
    RecordingHostBridge::sendEmailPrintScreen();
    callVoid("sendEmailPrintScreen");
}

std::string JniHostBridge::getSDPictures() {
    RecordingHostBridge::getSDPictures();  // records the call; its own path is not used
    JNIEnv* env = currentEnv();
    jmethodID id = staticMethod(env, "getSDPictures", "()Ljava/lang/String;");
    if (!id) return {};
    HostCallScope inside("getSDPictures");
    auto path = static_cast<jstring>(env->CallStaticObjectMethod(hostClass(), id));
    // Checked before path is used: after a throw the returned value means nothing.
    if (clearException(env, "getSDPictures")) return {};
    std::string out = toUtf8(env, path);
    // Deleted here because the native method that led here may make more host calls before it
    // returns and frees its local references.
    if (path) env->DeleteLocalRef(path);
    return out;
}

}  // namespace jnihost
