// Text functions and the Windows-1252 code page.

#include "platform/vb/ansi.h"
#include "platform/vb/textos.h"

#include <gtest/gtest.h>

using namespace vb;

// Tabs are kept, unlike in Val, which skips them.
TEST(VbTextos, TrimTakesSpacesOnly) {
    EXPECT_EQ(Trim("  a b  "), "a b");
    EXPECT_EQ(Trim("\ta\t"), "\ta\t");
    EXPECT_EQ(LTrim("  a "), "a ");
    EXPECT_EQ(RTrim("  a "), "  a");
    EXPECT_EQ(Trim("    "), "");
}

// Out-of-range arguments are cut to the text or give an empty one: a start of 0 does not count as
// 1, and a negative length gives nothing. Len counts characters, so ñ is one.
TEST(VbTextos, PositionsAreOneBased) {
    const QString s = QString::fromUtf8("Peña Ruiz");
    EXPECT_EQ(Mid(s, 1, 4), QString::fromUtf8("Peña"));
    EXPECT_EQ(Mid(s, 6), "Ruiz");
    EXPECT_EQ(Mid(s, 8, 10), "iz");
    EXPECT_EQ(Mid(s, 20), "");
    EXPECT_EQ(Mid(s, 0, 2), "");
    EXPECT_EQ(Left(s, 2), "Pe");
    EXPECT_EQ(Left(s, 50), s);
    EXPECT_EQ(Right(s, 4), "Ruiz");
    EXPECT_EQ(Right(s, -1), "");
    EXPECT_EQ(Len(s), 9);
}

// The position returned counts from the beginning of the text even when the search starts later,
// as with 6 for a start of 4. An empty search text is found at the start position. Case matters
// unless Comparacion::Texto is given.
TEST(VbTextos, InStr) {
    EXPECT_EQ(InStr("abcabc", "c"), 3);
    EXPECT_EQ(InStr(4, "abcabc", "c"), 6);
    EXPECT_EQ(InStr("abc", "x"), 0);
    EXPECT_EQ(InStr("abc", ""), 1);
    EXPECT_EQ(InStr(3, "abc", ""), 3);
    EXPECT_EQ(InStr(5, "abc", "a"), 0);
    EXPECT_EQ(InStr("ABC", "b"), 0);
    EXPECT_EQ(InStr(1, QString::fromUtf8("PEÑA"), QString::fromUtf8("ña"), Comparacion::Texto), 3);
}

TEST(VbTextos, ReplaceSpaceStringFijo) {
    EXPECT_EQ(Replace("1,5,0", ",", "."), "1.5.0");
    // An empty search text leaves the source as it is.
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
    EXPECT_EQ(Space(3), "   ");
    EXPECT_EQ(String(4, QChar(u'0')), "0000");
    // Only the first character of a text is repeated.
    EXPECT_EQ(String(2, QStringLiteral("ab")), "aa");
    // fijo gives exactly the width asked for, cutting at the right or padding with blanks there.
    EXPECT_EQ(fijo("12345", 3), "123");
    EXPECT_EQ(fijo("ab", 5), "ab   ");
    EXPECT_EQ(fijo("", 2), "  ");
    EXPECT_EQ(UCase(QString::fromUtf8("peña")), QString::fromUtf8("PEÑA"));
    EXPECT_EQ(LCase(QString::fromUtf8("ÁRBOL")), QString::fromUtf8("árbol"));
}

// From 161 up these codes equal their Unicode numbers, but 128 to 159 do not: the euro sign is 128
// to Asc and 0x20AC to AscW.
TEST(VbTextos, AscChrUseWindows1252) {
    const struct {
        int codigo;
        char16_t unicode;
    } casos[] = {
        {65, u'A'}, {128, 0x20AC}, {130, 0x201A}, {150, 0x2013}, {159, 0x0178}, {161, 0xA1}, {209, u'Ñ'},
        {241, u'ñ'}, {225, u'á'}, {255, 0xFF},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Chr(c.codigo), QString(QChar(c.unicode))) << c.codigo;
        EXPECT_EQ(Asc(QString(QChar(c.unicode))), c.codigo) << c.codigo;
    }
    EXPECT_EQ(Asc(QString(QChar(0x4E2D))), 63);  // not in the page
    bool ok = true;
    EXPECT_EQ(Asc("", &ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(Chr(256), "");
    EXPECT_EQ(AscW(QString::fromUtf8("€")), 0x20AC);
}

TEST(VbAnsi, BytesRoundTrip) {
    // The literal is split because a hex escape takes in every hex digit that follows, and both
    // "a" and "5" are such digits.
    const QByteArray bytes("Pe\xF1" "a \x80" "5", 7);
    EXPECT_EQ(desdeAnsi(bytes), QString::fromUtf8("Peña €5"));
    EXPECT_EQ(aAnsi(QString::fromUtf8("Peña €5")), bytes);
    // The emoji takes two UTF-16 units but must leave a single question mark.
    EXPECT_EQ(aAnsi(QString::fromUtf8("a\U0001F600b")), QByteArray("a?b"));
}
