/*
 * Pins the JSON writer to exact text, the reader to what it accepts and refuses, and the two to
 * each other. Parsing reports bad input through an empty result and a message, not an exception.
 * Whether a number fits is judged by ReadInt32 and not by the parser, so a literal far beyond 32
 * bits still parses and is then clamped.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/persist/JsonValue.h"
#include "engine/persist/JsonWriter.h"

using engine::Int32Read;
using engine::JsonValue;
using engine::JsonWriter;
using engine::ParseJson;

namespace {
// Pear is 10 and not 1, so the output shows that the value is written and not the position in the
// list.
enum class Fruit { Apple = 0, Pear = 10 };

std::string Quoted(std::string_view s) {
  std::string out;
  JsonWriter::AppendQuoted(out, s);
  return out;
}
}  // namespace

TEST(JsonWriter, RecordIsCompactInWriteOrder) {
  JsonWriter w;
  w.BeginObject();
  w.Key("min");
  // The lowest value has no positive counterpart in 32 bits, so code that negated it before
  // printing the digits would overflow.
  w.Int(INT32_MIN);
  w.Key("max");
  w.Int(INT32_MAX);
  w.Key("zero");
  w.Int(0);
  w.Key("fruit");
  w.Enum(Fruit::Pear);
  w.Key("empty");
  w.BeginArray();
  w.EndArray();
  w.Key("items");
  w.BeginArray();
  w.BeginObject();
  w.Key("id");
  w.Int(-7);
  w.EndObject();
  w.String("x");
  w.Bool(true);
  w.EndArray();
  w.EndObject();
  EXPECT_EQ(w.Text(),
            R"({"min":-2147483648,"max":2147483647,"zero":0,"fruit":10,"empty":[],"items":[{"id":-7},"x",true]})");
}

TEST(JsonWriter, EscapesOnlyQuotesBackslashesAndControls) {
  struct Case {
    // std::string and not const char*, because one input is a zero byte: it needs an explicit
    // length, or the text would end before it.
    std::string in, out;
  } cases[] = {
      {"", R"("")"},
      {"say \"hi\"", R"("say \"hi\"")"},
      {"a\\b", R"("a\\b")"},
      {std::string("\x01", 1), R"("\u0001")"},
      {std::string("\0", 1), R"("\u0000")"},
      {"\x1f", R"("\u001f")"},
      {"line\nnext\ttab\r", R"("line\nnext\ttab\r")"},
      {"/ stays", R"("/ stays")"},
      {"Привет, мир", "\"Привет, мир\""},
      {"\xF0\x9F\x8E\xA3", "\"\xF0\x9F\x8E\xA3\""},
      // Bytes that are not UTF-8 would make the whole stored file unreadable: each becomes U+FFFD.
      {"a\xC3(b", "\"a\xEF\xBF\xBD(b\""},
      {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
  };
  // Replacement goes byte by byte. In "a\xC3(b" only the C3 is replaced and the bracket stays,
  // while the encoded surrogate ED A0 80 gives three replacement characters.
  for (auto& c : cases) EXPECT_EQ(Quoted(c.in), c.out) << c.in;
}

TEST(JsonReader, WhatTheWriterWritesReadsBack) {
  // The space after \x01 matters: a hex escape takes every hex digit that follows, so "\x01d"
  // would be the single character 1D.
  std::string nasty = "q\" b\\ c\x01 d\n Ёж \xF0\x9F\x8E\xA3";
  JsonWriter w;
  w.BeginObject();
  w.Key("s");
  w.String(nasty);
  w.Key("n");
  w.Int(INT32_MIN);
  w.EndObject();
  auto v = ParseJson(w.Text());
  ASSERT_TRUE(v);
  EXPECT_EQ(v->Find("s")->Text(), nasty);
  std::int32_t n = 0;
  EXPECT_EQ(engine::ReadInt32(*v->Find("n"), n), Int32Read::Ok);
  EXPECT_EQ(n, INT32_MIN);
}

TEST(JsonReader, AcceptsAnyOrderAndWhitespace) {
  auto v = ParseJson(" \n{ \"b\" : [ 1 ,2 ] ,\t\"a\":\"x\", \"unknown\": {\"deep\": [null, false]} }\r\n");
  ASSERT_TRUE(v);
  ASSERT_TRUE(v->IsObject());
  EXPECT_EQ(v->Find("a")->Text(), "x");
  // Sizes and lookups are checked past unusual spacing, and the unknown nested member is accepted
  // without disturbing its neighbours.
  EXPECT_EQ(v->Find("b")->Items().size(), 2u);
  EXPECT_EQ(v->Find("missing"), nullptr);
  // A repeated key: the last one counts, as if each set the field in turn.
  EXPECT_EQ(ParseJson(R"({"k":1,"k":2})")->Find("k")->Text(), "2");
  // Escapes decode, a surrogate pair becomes one code point.
  EXPECT_EQ(ParseJson(R"("\u0416\ud83c\udfa3\/\b")")->Text(), "Ж\xF0\x9F\x8E\xA3/\b");
}

TEST(JsonReader, RejectsDamagedTextWithoutThrowing) {
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"only spaces", "   "},
      {"truncated object", R"({"a":1,)"},
      {"truncated string", R"({"a":"xy)"},
      {"not json", "hello"},
      {"trailing text", "{} {}"},
      {"trailing comma", "[1,2,]"},
      {"single quotes", "{'a':1}"},
      {"leading zero", "[01]"},
      {"plus sign", "[+1]"},
      {"bare minus", "[-]"},
      {"lone high surrogate", R"(["\ud83c"])"},
      {"high then not low", R"(["\ud83c\u0041"])"},
      {"lone low surrogate", R"(["\udfa3"])"},
      {"bad escape", R"(["\x41"])"},
      {"short \\u", R"(["\u12"])"},
      {"raw control char", std::string("[\"a\x01\"]")},
      {"invalid utf-8", "[\"\xC3\x28\"]"},
      {"overlong utf-8", "[\"\xC0\xAF\"]"},
      {"encoded surrogate", "[\"\xED\xA0\x80\"]"},
      {"truncated utf-8", "[\"\xE2\x82\"]"},
      {"depth 33", std::string(33, '[') + std::string(33, ']')},
      {"nul byte", std::string("{\0}", 3)},
  };
  for (auto& c : cases) {
    engine::JsonParseError err;
    EXPECT_FALSE(ParseJson(c.text, &err)) << c.name;
    // A fresh error object for each row, so a message left by an earlier row cannot pass for this
    // one's.
    EXPECT_FALSE(err.message.empty()) << c.name;
  }
  // With the "depth 33" row above, this fixes the limit from both sides.
  EXPECT_TRUE(ParseJson(std::string(32, '[') + std::string(32, ']'))) << "depth 32 is allowed";
}

TEST(JsonReader, BoundsSizeBeforeParsing) {
  // The quotes count towards the size: 1048576 letters and two quotes are 2 bytes over the limit
  // of 1 MiB. The last check takes two letters fewer and lands exactly on it.
  std::string big = "\"" + std::string(1024 * 1024, 'a') + "\"";
  engine::JsonParseError err;
  EXPECT_FALSE(ParseJson(big, &err));
  EXPECT_NE(err.message.find("longer"), std::string::npos);
  // Ten megabytes of nesting is refused by size, long before any recursion.
  EXPECT_FALSE(ParseJson(std::string(10 * 1024 * 1024, '[')));
  EXPECT_TRUE(ParseJson("\"" + std::string(1024 * 1024 - 2, 'a') + "\""));
}

TEST(JsonReader, Int32ReadsSaturateOrRefuse) {
  struct Case {
    const char* literal;
    Int32Read result;
    // A value out of range is clamped to the nearer bound, and a wrong type leaves the 42 set
    // beforehand. "1e3" and "5.0" are whole numbers and pass. "1e-400" is refused as a fraction,
    // although a double would round it to zero.
    std::int32_t value;
  } cases[] = {
      {"0", Int32Read::Ok, 0},
      {"-0", Int32Read::Ok, 0},
      {"2147483647", Int32Read::Ok, INT32_MAX},
      {"-2147483648", Int32Read::Ok, INT32_MIN},
      {"2147483648", Int32Read::OutOfRange, INT32_MAX},
      {"-2147483649", Int32Read::OutOfRange, INT32_MIN},
      {"1000000000000", Int32Read::OutOfRange, INT32_MAX},
      {"99999999999999999999999999", Int32Read::OutOfRange, INT32_MAX},
      {"-99999999999999999999999999", Int32Read::OutOfRange, INT32_MIN},
      {"1e3", Int32Read::Ok, 1000},
      {"5.0", Int32Read::Ok, 5},
      {"1e400", Int32Read::OutOfRange, INT32_MAX},
      {"1.5", Int32Read::WrongType, 42},
      {"1e-400", Int32Read::WrongType, 42},
  };
  for (auto& c : cases) {
    auto v = ParseJson(c.literal);
    ASSERT_TRUE(v) << c.literal;
    std::int32_t out = 42;
    EXPECT_EQ(engine::ReadInt32(*v, out), c.result) << c.literal;
    EXPECT_EQ(out, c.value) << c.literal;
  }
  std::int32_t out = 42;
  // Digits inside a text are not converted, and true is not taken as 1.
  EXPECT_EQ(engine::ReadInt32(*ParseJson("\"12\""), out), Int32Read::WrongType);
  EXPECT_EQ(engine::ReadInt32(*ParseJson("true"), out), Int32Read::WrongType);
  EXPECT_EQ(out, 42);
}
