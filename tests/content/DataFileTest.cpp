// The reader every data file goes through: each refusal names the file, the entry and the value.
#include <gtest/gtest.h>

#include <fstream>

#include "content/Readers/DataFile.h"
#include "tests/support/EngineFixture.h"

namespace {

using content::DataEntry;
using content::DataError;
using content::DataFile;

// Data files written into the test's private folder.
class DataFileTest : public EngineFixture {
protected:
    // The stream is a temporary, closed at the end of its statement, so the text is on disk before
    // Open reads it. Each call overwrites the same file.
    DataEntry Write(const std::string& text) {
        std::ofstream(dataDir() / "test.json") << text;
        return DataFile::Open(dataDir(), "test.json").Root();
    }
    std::string FilePath() const { return (dataDir() / "test.json").string(); }
};

// The message of the DataError `read` throws, or a note that it threw none.
template <class F>
std::string ErrorOf(F&& read) {
    // Only a DataError is caught; another exception leaves the helper and fails the test. The note
    // returned for no error matches none of the expected messages, so a value wrongly accepted
    // fails too.
    try {
        read();
    } catch (const DataError& e) {
        return e.what();
    }
    return "<no error>";
}

TEST_F(DataFileTest, GoodValuesReadAsWritten) {
    DataEntry root = Write(R"({"n": 7, "x": 0.5, "name": "Rubber1", "on": true, "list": [1, 2], "big": 3000000000})");
    EXPECT_EQ(root["n"].Int(0, 10), 7);
    EXPECT_DOUBLE_EQ(root["x"].Number(0, 1), 0.5);
    EXPECT_DOUBLE_EQ(root["x"].Positive(1), 0.5);
    EXPECT_EQ(root["name"].Text(), "Rubber1");
    EXPECT_TRUE(root["on"].Flag());
    ASSERT_EQ(root["list"].List(2).size(), 2u);
    EXPECT_EQ(root["list"].List()[1].path(), "list[1]");
    // Both limits belong to the range: 2 passes between 2 and 2.
    EXPECT_EQ(root["list"].List()[1].Int(2, 2), 2);
    // Find answers an absent member with an entry that tests false, while reading one through the
    // brackets is refused as missing.
    EXPECT_FALSE(root.Find("absent"));
    const std::map<std::string, int, std::less<>> known{{"Rubber1", 11}, {"Metal1", 21}};
    // Name looks the text up in the table and gives the value beside it, here 11 for Rubber1.
    EXPECT_EQ(root["name"].Name(known), 11);
}

TEST_F(DataFileTest, EveryRefusalNamesFileEntryAndValue) {
    // One entry holds all the bad values. 3000000000 does not fit a 32-bit int, so its refusal has
    // to show the number as written and not a wrapped one.
    DataEntry root = Write(R"({"w": [{"money": -5, "chance": 1.5, "pic": "", "kind": "Rubbr", "list": [],
                              "ratio": 0, "flag": 1, "big": 3000000000, "odd": 1}]})");
    DataEntry w = root["w"].List()[0];
    const std::map<std::string, int, std::less<>> kinds{{"Rubber", 1}, {"Metal", 2}};
    struct Case {
        // The read is kept as a function, so that it throws inside ErrorOf in the loop below and
        // not while the table is built.
        std::function<void()> read;
        std::string entry;
        std::string says;
    } cases[] = {
        {[&] { w["money"].Int(0, 100); }, "w[0].money", "-5 is below 0"},
        {[&] { w["chance"].Int(0, 100); }, "w[0].chance", "1.5 is not a whole number"},
        {[&] { w["big"].Int(0, 100); }, "w[0].big", "3000000000 is above 100"},
        {[&] { w["chance"].Number(0, 1); }, "w[0].chance", "1.5 is above 1"},
        {[&] { w["ratio"].Positive(1); }, "w[0].ratio", "0 is not a number above 0"},
        {[&] { w["chance"].Positive(1); }, "w[0].chance", "1.5 is above 1"},
        {[&] { w["pic"].Text(); }, "w[0].pic", "\"\" is empty"},
        {[&] { w["money"].Text(); }, "w[0].money", "-5 is not a text"},
        {[&] { w["flag"].Flag(); }, "w[0].flag", "1 is not true or false"},
        {[&] { w["kind"].Name(kinds); }, "w[0].kind", "unknown name 'Rubbr' (known: Metal, Rubber)"},
        {[&] { w["list"].List(); }, "w[0].list", "[] has 0 entries, needs at least 1"},
        {[&] { w["money"].List(); }, "w[0].money", "-5 is not a list"},
        {[&] { w["taps"].Int(0, 9); }, "w[0].taps", "missing"},
        {[&] { w["money"]["x"]; }, "w[0].money", "-5 is not an object"},
        {[&] {
             // Every member of the entry but "odd" is listed, so "odd" is the one refused.
             w.OnlyKeys({"money", "chance", "pic", "kind", "list", "ratio", "flag", "big"});
         },
         "w[0]", "unknown member 'odd'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry + ": " + c.says);
        const std::string message = ErrorOf(c.read);
        // rfind from position 0 matches only at the start, so the message must open with the
        // file's path and then the entry, such as w[0].money.
        EXPECT_EQ(message.rfind(FilePath() + ": " + c.entry + ": ", 0), 0u) << message;
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
    }
}

TEST_F(DataFileTest, AMissingOrMalformedFileIsRefusedByName) {
    std::string missing = ErrorOf([&] { DataFile::Open(dataDir(), "absent.json"); });
    EXPECT_EQ(missing, (dataDir() / "absent.json").string() + ": cannot be read (missing?)");
    std::string malformed = ErrorOf([&] { Write(R"({"money": 5,})"); });
    EXPECT_EQ(malformed.rfind(FilePath() + ": is not valid JSON", 0), 0u) << malformed;
    // 1e400 is beyond the largest double, about 1.8e308, and counts as malformed, not as infinity.
    std::string overflow = ErrorOf([&] { Write(R"({"money": 1e400})"); });
    EXPECT_EQ(overflow.rfind(FilePath() + ": is not valid JSON", 0), 0u) << overflow;
}

TEST_F(DataFileTest, TheDefaultFolderCanBePointedElsewhere) {
    const auto usual = content::DataRoot();
    EXPECT_TRUE(std::filesystem::exists(usual / "worlds.json")) << usual;
    content::SetDataRoot(dataDir());
    EXPECT_EQ(content::DataRoot(), dataDir());
    // An empty path brings the usual folder back. The setting lies outside the fixture, so without
    // this later tests in the same process would read from this test's folder.
    content::SetDataRoot({});
    EXPECT_EQ(content::DataRoot(), usual);
}

} // namespace
