/*
 * Covers reading and writing XML property lists, and the Base64 coding that their data elements
 * use. The reader tests parse documents held in memory, check the type as well as the value of
 * each entry, and expect a null value with a reason when the text is malformed. The writer test
 * goes through a file and compares the whole tree. The last two tests pin down which Base64 texts
 * are accepted, then hold the string decoder to the verdicts and bytes of the vector one.
 */
#include <gtest/gtest.h>

#include "engine/Base64.h"
#include "engine/FileSystem.h"
#include "engine/PropertyList.h"
#include "support/TempPaths.h"

using engine::Base64;
using engine::PropertyList;
using engine::Value;

namespace {

// Holds a value of each kind the reader tests look at, including an empty dict inside an array and
// data broken over two indented lines.
const char* kAtlas = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>frames</key>
  <dict>
    <key>icon_a.png</key>
    <dict><key>frame</key><string>{{2,4},{32,16}}</string><key>rotated</key><false/></dict>
    <key>icon_b.png</key>
    <dict><key>frame</key><string>{{40,4},{8,8}}</string><key>rotated</key><true/></dict>
  </dict>
  <key>metadata</key>
  <dict>
    <key>format</key><integer>2</integer>
    <key>scale</key><real>0.5</real>
    <key>textureFileName</key><string>icons.png</string>
    <key>tags</key><array><string>ア</string><integer>-7</integer><dict/></array>
    <key>blob</key><data>
      AAEC
      /w==
    </data>
  </dict>
</dict>
</plist>)";

TEST(PropertyList, ReadsAnAtlas) {
    // Starts out non-empty so that the check below proves a successful parse clears it.
    std::string error = "x";
    Value root = PropertyList::parse(kAtlas, &error);
    ASSERT_EQ(root.type(), Value::Type::Map) << error;
    EXPECT_EQ(error, "");
    const Value& frames = root["frames"];
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames["icon_a.png"]["frame"].asString(), "{{2,4},{32,16}}");
    EXPECT_EQ(frames["icon_a.png"]["rotated"].type(), Value::Type::Bool);
    EXPECT_FALSE(frames["icon_a.png"]["rotated"].asBool());
    EXPECT_TRUE(frames["icon_b.png"]["rotated"].asBool());

    const Value& meta = root["metadata"];
    EXPECT_EQ(meta["format"].type(), Value::Type::Int);
    EXPECT_EQ(meta["format"].asInt(), 2);
    EXPECT_EQ(meta["scale"].type(), Value::Type::Double);
    EXPECT_DOUBLE_EQ(meta["scale"].asDouble(), 0.5);
    ASSERT_EQ(meta["tags"].size(), 3u);
    EXPECT_EQ(meta["tags"].at(0).asString(), "ア");
    EXPECT_EQ(meta["tags"].at(1).asInt(), -7);
    EXPECT_EQ(meta["tags"].at(2).type(), Value::Type::Map);
    // Unless decoding is asked for, data stays Base64 text, with the line break and indentation
    // taken out.
    EXPECT_EQ(meta["blob"].asString(), "AAEC/w==");
}

TEST(PropertyList, DecodesDataWhenAsked) {
    engine::PropertyListOptions options;
    options.decodeData = true;
    Value root = PropertyList::parse(kAtlas, nullptr, options);
    // The length is given because the first byte is zero; without it the expected string would end
    // there and be empty.
    EXPECT_EQ(root["metadata"]["blob"].asString(), std::string("\x00\x01\x02\xff", 4));
}

TEST(PropertyList, RejectsMalformedDocumentsWithAReason) {
    struct Case { const char* xml; const char* reason; };
    // The reason is matched as a part of the message, so the wording around it may change. An
    // integer too large for 64 bits is refused like one with stray letters, not wrapped or
    // clamped.
    const Case cases[] = {
        {"<plist><dict><key>a</key></dict></plist>", "has no value"},
        {"<plist><dict><string>a</string><string>b</string></dict></plist>", "expected a key"},
        {"<plist><integer>12x</integer></plist>", "not an integer"},
        {"<plist><integer>99999999999999999999</integer></plist>", "not an integer"},
        {"<plist><real>abc</real></plist>", "not a number"},
        {"<plist><data>!!!</data></plist>", "not Base64"},
        {"<plist><widget/></plist>", "unknown element"},
        {"<plist></plist>", "no value"},
        {"<plist><dict>", "not XML"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_TRUE(PropertyList::parse(c.xml, &error).isNull()) << c.xml;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.xml << " -> " << error;
    }
    std::string deep;
    // A thousand arrays opened and never closed: the parser has to come back with null here too.
    for (int i = 0; i < 1000; ++i) deep += "<array>";
    std::string error;
    EXPECT_TRUE(PropertyList::parse("<plist>" + deep + "</plist>", &error).isNull());
}

TEST(PropertyList, FilesRoundTripThroughTheWriter) {
    support::TempPaths paths;
    // The values are chosen to be hard to carry: text outside ASCII, markup characters that need
    // escaping, and each scalar type. 0.25 is exact in binary, so the trees can be compared for
    // plain equality.
    engine::ValueMap map{{"name", Value("テスト")}, {"count", Value(3)}, {"ratio", Value(0.25)},
                         {"on", Value(true)}, {"list", Value(engine::ValueVector{Value(1), Value("<&>")})}};
    ASSERT_TRUE(PropertyList::writeFile(Value(map), "saved.plist"));
    Value back = PropertyList::readFile("saved.plist");
    EXPECT_EQ(back, Value(map));
    EXPECT_EQ(PropertyList::readDictionary("saved.plist").size(), 5u);
    // The file's root is a dictionary, so asking for an array gives an empty one, just as a
    // missing file gives an empty dictionary.
    EXPECT_TRUE(PropertyList::readArray("saved.plist").empty());

    std::string error;
    EXPECT_TRUE(PropertyList::readFile("missing.plist", &error).isNull());
    EXPECT_NE(error.find("missing.plist"), std::string::npos);
    EXPECT_TRUE(PropertyList::readDictionary("missing.plist").empty());
}

TEST(Base64, EncodesAndDecodes) {
    struct Case { const char* plain; const char* coded; };
    // The lengths cover each kind of ending: one byte left over takes two padding signs, two take
    // one, and a multiple of three takes none.
    const Case cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Base64::encode(std::string(c.plain)), c.coded);
        auto bytes = Base64::decode(c.coded);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.plain);
    }
    std::vector<uint8_t> out;
    // A line break between groups is skipped. This also leaves six bytes in out, so the emptiness
    // check further down shows that a failed decode clears earlier content.
    EXPECT_TRUE(Base64::decode("Zm9v\nYmFy", out));
    // Unpadded or cut-off text is not Base64: a truncated payload must not decode as a shorter one.
    EXPECT_FALSE(Base64::decode("Zm8", out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(Base64::decode("Zm9vYg", out));
    EXPECT_FALSE(Base64::decode("Zm8==", out));
    EXPECT_TRUE(Base64::decode("Zm8=\n", out));
    EXPECT_FALSE(Base64::decode("Z", out));
    // Padding may stand only at the end, never before another digit.
    EXPECT_FALSE(Base64::decode("Zm=v", out));
    EXPECT_FALSE(Base64::decode("Zm9v*", out));
    EXPECT_FALSE(Base64::decode("Zg===", out));
}

// The text decode (table payloads) takes a fast path for unbroken text; it must judge every text
// as the general decoder does and give the same bytes.
TEST(Base64, TheTextDecodeAgreesWithTheGeneralOne) {
    std::string bytes;
    // Every byte value, so that every digit stands at each of a group's four places.
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>((i * 89 + 7) & 0xFF);
    std::vector<std::string> texts;
    // Taking every length from 0 to 256 brings up all three endings many times over.
    for (size_t n = 0; n <= bytes.size(); ++n) texts.push_back(Base64::encode(bytes.substr(0, n)));
    // A character outside the alphabet at each place of the first, middle and last groups.
    const std::string whole = Base64::encode(bytes.substr(0, 200));
    // 200 bytes encode to 268 characters, or 67 groups of four. The places are groups 0, 33 and
    // 66, the last of which ends in one padding sign. Putting '=' at 267 therefore changes
    // nothing, and that text must still decode.
    for (size_t at : {0, 1, 2, 3, 132, 133, 134, 135, 264, 265, 266, 267}) {
        // '\x80' is negative where char is signed, so a decoder that looks characters up in a
        // table has to treat it as unsigned. '-' belongs to the URL variant of the alphabet, which
        // is not accepted here.
        for (char bad : {'*', '=', '\x80', '-'}) {
            std::string broken = whole;
            broken[at] = bad;
            texts.push_back(broken);
        }
    }
    for (const char* odd : {"Zm9v\nYmFy", "Zm8", "Zm9vYg", "Zm8==", "Zm8=\n", "Z", "Zm=v", "Zm9v*", "Zg===", "====",
                            "Zg==Zg==", "QUJD====", "Zg=\n=", " Zm9v", "Zm9v ", "Zm 9v", "=Zm9", "Zm9\x80", "Zm\0v"}) {
        texts.push_back(odd);
    }
    // The explicit length keeps the zero byte inside the text.
    texts.push_back(std::string("Zm\0v", 4));
    for (const std::string& text : texts) {
        std::vector<uint8_t> general;
        const bool generalOk = Base64::decode(text, general);
        // The old content must be replaced, not appended to. After a failure only the verdict is
        // compared, not what is left in the string.
        std::string fast = "left over";
        EXPECT_EQ(Base64::decode(std::string_view(text), fast), generalOk) << text;
        if (generalOk) EXPECT_EQ(fast, std::string(general.begin(), general.end())) << text;
    }
}

}  // namespace
