// The engine's static-method lookup and text conversion against the real JVM.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "LoggedJvmHostTest.h"
#include "engine/base/Log.h"
#include "engine/platform/JniLookup.h"
#include "support/jvm_host.h"

namespace {

using engine::JniMethodInfo;

class JniLookupTest : public LoggedJvmHostTest {};

TEST_F(JniLookupTest, FindsAStaticMethodAndCallsIt) {
    JniMethodInfo info;
    ASSERT_TRUE(engine::jni::getStaticMethodInfo(info, jvmhost::kAdsHandlerClass,
                                                 "NetworkIsPresent", "()I"));
    // A JNIEnv belongs to one thread, so equality shows that the lookup used the existing
    // attachment of the test thread.
    EXPECT_EQ(info.env, host().env()) << "the caller gets the main thread's environment";
    // The recording host returns this preset number, so getting 2 back proves that the class and
    // method found are the right pair.
    host().setIntResult("NetworkIsPresent", 2);
    EXPECT_EQ(info.env->CallStaticIntMethod(info.classID, info.methodID), 2);
    EXPECT_FALSE(info.env->ExceptionCheck());
    // A successful lookup leaves the caller with a local reference to the class, which the caller
    // has to release.
    info.env->DeleteLocalRef(info.classID);
    EXPECT_TRUE(logged.empty());
}

// One lookup that must fail; the name only labels the failure messages.
struct MissingCase {
    const char* name;
    const char* classPath;
    const char* method;
    const char* signature;
};

// The third case differs from the real method in the return type alone, which is part of a JNI
// signature. The fourth names a method that does exist but is not static, so a static lookup must
// not find it.
TEST_F(JniLookupTest, MissingClassOrMethodFailsWithNothingPending) {
    const MissingCase cases[] = {
        {"missing class", "com/pelkoapps/NoSuchHost", "NetworkIsPresent", "()I"},
        {"missing method", jvmhost::kAdsHandlerClass, "noSuchMethod", "()V"},
        {"wrong signature", jvmhost::kAdsHandlerClass, "NetworkIsPresent", "()Z"},
        {"instance method", "java/lang/Object", "hashCode", "()I"},
    };
    for (const MissingCase& c : cases) {
        logged.clear();
        JniMethodInfo info;
        EXPECT_FALSE(engine::jni::getStaticMethodInfo(info, c.classPath, c.method, c.signature))
            << c.name;
        // Both results are null after a failure, so there is no class reference for the caller to
        // release, even where the class itself was found and only the method was missing.
        EXPECT_EQ(info.classID, nullptr) << c.name;
        EXPECT_EQ(info.methodID, nullptr) << c.name;
        // JNI raises a Java exception for a failed lookup, and most JNI functions must not be
        // called while one is pending, so the lookup has to clear it itself.
        EXPECT_FALSE(host().env()->ExceptionCheck()) << c.name << ": exception left pending";
        EXPECT_EQ(logged.size(), 1u) << c.name << ": the lookup logs its failure once";
    }
}

TEST_F(JniLookupTest, LookupInsideAHostWithoutTheMethodsFails) {
    // Proves that the block really ran; had it been skipped, its checks would have passed unseen.
    bool ran = false;
    host().runInHostWithoutMethods([&] {
        ran = true;
        JniMethodInfo info;
        EXPECT_FALSE(engine::jni::getStaticMethodInfo(info, jvmhost::kAdsHandlerClass,
                                                      "NetworkIsPresent", "()I"));
        EXPECT_FALSE(host().env()->ExceptionCheck());
    });
    EXPECT_TRUE(ran);
}

// Counts the active threads in the calling thread's group and its subgroups. The number is only
// meaningful as a difference between two counts, since the JVM may have other threads there.
int liveJavaThreads(JNIEnv* env) {
    jclass thread = env->FindClass("java/lang/Thread");
    const jint count =
        env->CallStaticIntMethod(thread, env->GetStaticMethodID(thread, "activeCount", "()I"));
    env->DeleteLocalRef(thread);
    return count;
}

// The count goes from n to n + 1 while the worker is attached and back to n after it has ended,
// which shows both the attachment and the detachment.
TEST_F(JniLookupTest, AThreadIsAttachedOnFirstUseAndDetachedWhenItEnds) {
    const int threadsBefore = liveJavaThreads(host().env());
    JNIEnv* workerEnv = nullptr;
    int threadsWhileAttached = 0;
    std::thread worker([&] {
        workerEnv = engine::jni::environment();
        EXPECT_EQ(engine::jni::environment(), workerEnv) << "attached once, then reused";
        // Counted on the worker itself, as it stays attached only while it runs.
        threadsWhileAttached = liveJavaThreads(workerEnv);
    });
    // Joining makes the worker's results visible to this thread and guarantees that its clean-up
    // at thread exit is over before the last count.
    worker.join();
    EXPECT_NE(workerEnv, nullptr);
    EXPECT_NE(workerEnv, host().env());
    EXPECT_EQ(threadsWhileAttached, threadsBefore + 1);
    EXPECT_EQ(liveJavaThreads(host().env()), threadsBefore) << "the ended thread was detached";
}

TEST_F(JniLookupTest, TextCrossesBothWaysUnchanged) {
    // The last text is built with an explicit length of 10, three letters, the NUL and six more
    // letters; from the bare literal the string would end at the NUL.
    const std::string texts[] = {
        "",
        "plain ASCII",
        "Crème brûlée, Smørrebrød",                    // two-byte sequences
        "ケーキ と ジュース",                          // three-byte sequences
        "cake \xF0\x9F\x8E\x82 and \xF0\x9F\x8D\x93",  // outside the BMP: surrogate pairs in Java
        std::string("nul\0inside", 10),                // modified UTF-8 encodes NUL as two bytes
    };
    JNIEnv* env = host().env();
    for (const std::string& text : texts) {
        jstring javaText = engine::jni::newJavaString(env, text);
        ASSERT_NE(javaText, nullptr);
        EXPECT_EQ(engine::jni::toStdString(env, javaText), text);
        env->DeleteLocalRef(javaText);
    }
}

// A round trip alone could hide two conversions that are wrong in matching ways, so this test
// looks at the UTF-16 units that Java holds.
TEST_F(JniLookupTest, TextReachesJavaAsTheSameCharacters) {
    JNIEnv* env = host().env();
    jstring birthday = engine::jni::newJavaString(env, "\xF0\x9F\x8E\x82\xC3\xA9");
    EXPECT_EQ(env->GetStringLength(birthday), 3) << "a surrogate pair and one BMP character";
    // U+1F382 less 0x10000 is 0xF382; its upper ten bits, 0x3C, give D83C and its lower ten,
    // 0x382, give DF82. The bytes C3 A9 are U+00E9.
    const jchar expected[] = {0xD83C, 0xDF82, 0x00E9};
    jchar actual[3] = {};
    env->GetStringRegion(birthday, 0, 3, actual);
    EXPECT_EQ(std::vector<jchar>(actual, actual + 3), std::vector<jchar>(expected, expected + 3));
    env->DeleteLocalRef(birthday);
}

TEST_F(JniLookupTest, MalformedUtf8BecomesReplacementCharacters) {
    JNIEnv* env = host().env();
    // In turn: a byte that never occurs in UTF-8, a two-byte sequence cut off after its first
    // byte, an encoded surrogate, and an overlong form of the slash.
    const std::string malformed[] = {"\xFF", "a\xC3", "\xED\xA0\x80", "\xC0\xAF"};
    for (const std::string& text : malformed) {
        jstring javaText = engine::jni::newJavaString(env, text);
        ASSERT_NE(javaText, nullptr);
        const std::string back = engine::jni::toStdString(env, javaText);
        // EF BF BD is U+FFFD, the replacement character, in UTF-8. Only its presence is required,
        // not how many of them a bad sequence yields.
        EXPECT_NE(back.find("\xEF\xBF\xBD"), std::string::npos) << "input bytes: " << text.size();
        env->DeleteLocalRef(javaText);
    }
}

}  // namespace
