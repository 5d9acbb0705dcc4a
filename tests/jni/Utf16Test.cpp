// Java strings to UTF-8: what the host's photo path becomes. Surrogate pairs must become one
// four-byte character (the VM's modified UTF-8 would give two three-byte halves and so another file
// name), and a lone surrogate must not produce bytes that are no UTF-8.
#include "engine/jni/Utf16.h"

#include <gtest/gtest.h>

using engine::jni::utf16ToUtf8;

namespace {
struct Case {
    const char* name;
    std::u16string text;
    std::string utf8;
};

class Utf16ToUtf8Test : public ::testing::TestWithParam<Case> {};

TEST_P(Utf16ToUtf8Test, GivesStandardUtf8) {
    EXPECT_EQ(utf16ToUtf8(GetParam().text), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Utf16ToUtf8Test,
    ::testing::Values(Case{"Empty", u"", ""},
                      Case{"Ascii", u"/sdcard/Pictures/velvira-1.png", "/sdcard/Pictures/velvira-1.png"},
                      Case{"TwoBytes", u"caf\u00e9", "caf\xc3\xa9"},
                      Case{"ThreeBytes", u"\u0424\u2600", "\xd0\xa4\xe2\x98\x80"},
                      Case{"SurrogatePair", u"\U0001D11E", "\xf0\x9d\x84\x9e"},
                      Case{"LoneHighSurrogate", std::u16string(1, char16_t(0xD834)) + u"x", "\xef\xbf\xbdx"},
                      Case{"LoneLowSurrogate", std::u16string(1, char16_t(0xDD1E)), "\xef\xbf\xbd"},
                      Case{"ReversedPair", std::u16string{char16_t(0xDD1E), char16_t(0xD834)},
                           "\xef\xbf\xbd\xef\xbf\xbd"},
                      Case{"Zero", std::u16string(1, u'\0'), std::string(1, '\0')}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });
} // namespace
