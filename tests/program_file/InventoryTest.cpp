// The program's resource directory: which resources it holds, in which order and languages.
#include "ProgramResources.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

// Checks the list of resources that Program().Inventory() returns. A string block holds 16 ids and
// has the number id / 16 + 1, so block 3841 starts at id 0xF000. This constant parts the program's
// own resources, compared entry by entry and in order, from the class library's strings, which
// only have to lie in known block ranges.
constexpr WORD kFirstLibraryStringBlock = 3841;

TEST(Inventory, ProgramResourcesInDirectoryOrder) {
    const ResourceEntry expected[] = {
        {3, 1, kRussian},   {3, 2, kRussian}, {3, 3, kRussian},    {3, 4, kRussian},  {3, 5, kRussian},
        {3, 6, kRussian},   {3, 7, kRussian}, {3, 8, kRussian},    {3, 9, kRussian},  {5, 100, kRussian},
        {5, 102, kRussian}, {6, 7, kRussian}, {14, 128, kRussian}, {16, 1, kRussian}, {24, 1, kEnglishUS},
    };
    // Only string blocks from the boundary up are left out. A resource of another type stays in
    // the list whatever its number, so an unexpected one fails the test.
    std::vector<ResourceEntry> own;
    for (const auto& entry : Program().Inventory())
        if (!(entry.type == 6 && entry.name >= kFirstLibraryStringBlock))
            own.push_back(entry);

    ASSERT_EQ(own.size(), std::size(expected));
    for (std::size_t i = 0; i < own.size(); ++i)
        EXPECT_EQ(own[i], expected[i]) << "entry " << i << ": type " << own[i].type << " name " << own[i].name
                                       << " language 0x" << std::hex << own[i].language;
}

TEST(Inventory, EveryResourceHasExactlyOneLanguage) {
    std::map<std::pair<WORD, WORD>, int> languages;
    // The inventory has one entry per language, so the count for a type and name is its number of
    // languages.
    for (const auto& entry : Program().Inventory())
        ++languages[{entry.type, entry.name}];
    for (const auto& [resource, count] : languages)
        EXPECT_EQ(count, 1) << "type " << resource.first << " name " << resource.second;
}

TEST(Inventory, ClassLibraryStringsAreTaggedRussianInTheirBlocks) {
    // Both ends of a run are included, and {3887, 3887} is a single block. A block missing from a
    // run is no failure.
    const std::pair<WORD, WORD> blockRuns[] = {{3841, 3843}, {3857, 3860}, {3865, 3869}, {3887, 3887}};
    int blocks = 0;
    for (const auto& entry : Program().Inventory()) {
        if (entry.type != 6 || entry.name < kFirstLibraryStringBlock)
            continue;
        ++blocks;
        EXPECT_EQ(entry.language, kRussian) << "string block " << entry.name;
        bool inRun = false;
        for (const auto& [first, last] : blockRuns)
            inRun = inRun || (entry.name >= first && entry.name <= last);
        EXPECT_TRUE(inRun) << "string block " << entry.name;
    }
    // Without any library block the loop would check nothing and the test would pass.
    EXPECT_GT(blocks, 0);
}

} // namespace
