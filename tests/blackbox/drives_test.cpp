// bvDriveType and bvSystemDrives, against the drives this system has: under
// Wine, C:\ and Z:\ are fixed drives.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "test_host.h"

namespace {

using Writes = std::vector<std::pair<std::string, std::string>>;

// The words for a single type that bvSystemDrives accepts. DRIVE_NO_ROOT_DIR is missing because it
// is refused there, and DRIVE_ALL because it is no type of its own.
const char* const TypeWords[] = {"DRIVE_UNKNOWN", "DRIVE_REMOVABLE", "DRIVE_FIXED",
                                 "DRIVE_REMOTE",  "DRIVE_CDROM",     "DRIVE_RAMDISK"};

// The roots that a listing of the type word must hold, asked of the system
// here, letter by letter.
std::vector<std::string> RootsOfType(const std::string& word)
{
    // The order matters: each name stands at the index equal to the value GetDriveTypeA returns
    // for it, from 0 for unknown to 6 for a RAM disk.
    static const std::vector<std::string> names = {"DRIVE_UNKNOWN", "DRIVE_NO_ROOT_DIR", "DRIVE_REMOVABLE",
                                                   "DRIVE_FIXED",   "DRIVE_REMOTE",      "DRIVE_CDROM",
                                                   "DRIVE_RAMDISK"};
    std::vector<std::string> roots;
    // Going from A to Z gives the roots in the order in which the action must list them.
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const std::string root = std::string(1, letter) + ":\\";
        const UINT type = GetDriveTypeA(root.c_str());
        // Letters without a root are dropped first, so they are not in DRIVE_ALL either. The size
        // check keeps an unlisted type value from indexing past the names.
        if (type != DRIVE_NO_ROOT_DIR && (word == "DRIVE_ALL" || (type < names.size() && names[type] == word)))
            roots.push_back(root);
    }
    return roots;
}

// What a listing of the roots writes: base0, base1 ..., then the highest index.
Writes ListingWrites(const std::vector<std::string>& roots)
{
    Writes writes;
    for (size_t i = 0; i < roots.size(); ++i)
        writes.emplace_back("Drive" + std::to_string(i), roots[i]);
    // An empty listing writes nothing at all, not even a count; size() - 1 would wrap around for
    // it.
    if (!roots.empty())
        writes.emplace_back("Last", std::to_string(roots.size() - 1));
    return writes;
}

TEST(DriveType, NamesTheTypeOfEveryUsualSpelling)
{
    const struct {
        const char* drive;
        const char* type;
    } cases[] = {
        {"C", "DRIVE_FIXED"},
        {"C:", "DRIVE_FIXED"},
        {"C:\\", "DRIVE_FIXED"},
        {"c:\\", "DRIVE_FIXED"},
        {"  C:\\ \t", "DRIVE_FIXED"},    // blanks around it are trimmed
        {"\\C::\\\\", "DRIVE_FIXED"},    // every colon and backslash goes
        {"Z:", "DRIVE_FIXED"},
        {"1", "DRIVE_NO_ROOT_DIR"},      // any character: the root 1:\ exists nowhere
        {"#:\\", "DRIVE_NO_ROOT_DIR"},
    };
    TestHost host;
    for (const auto& c : cases) {
        // Without this, the type found for the previous spelling could hide a missing write.
        host.ClearAllVariables();
        EXPECT_EQ(host.Run("bvDriveType", {c.drive, "Type"}), 1u) << c.drive;
        EXPECT_EQ(host.Var("Type"), c.type) << c.drive;
        EXPECT_FALSE(host.HasVar("LastError")) << c.drive;
    }
}

TEST(DriveType, ALetterWithoutADriveIsNoFailure)
{
    TestHost host;
    // The system is asked which letters are taken, so the test does not depend on a particular set
    // of drives.
    const std::vector<std::string> all = RootsOfType("DRIVE_ALL");
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const std::string root = std::string(1, letter) + ":\\";
        if (std::find(all.begin(), all.end(), root) != all.end())
            continue;
        // The first free letter is enough. The call succeeds, since a missing drive is an answer
        // and not an error.
        EXPECT_EQ(host.Run("bvDriveType", {std::string(1, letter), "Type"}), 1u);
        EXPECT_EQ(host.Var("Type"), "DRIVE_NO_ROOT_DIR") << root;
        return;
    }
    GTEST_SKIP() << "every letter names a drive here";
}

TEST(DriveType, RejectsTextsThatAreNotOneCharacter)
{
    // What counts is the text left after trimming and removing colons and backslashes: nothing for
    // ":\", "CWindows" for "C:\Windows" and "C " for "C :". It must be exactly one character.
    const char* const drives[] = {
        "", "   ", ":", ":\\", "C:\\Windows", "C :",  // the blank stays inside once the colon goes
        "C:/",                                          // a forward slash is not removed
        "CD",
    };
    TestHost host;
    for (const char* drive : drives) {
        host.ClearAllVariables();
        EXPECT_EQ(host.Run("bvDriveType", {drive, "Type"}), 0u) << '"' << drive << '"';
        EXPECT_EQ(host.Var("LastError"), "Invalid \"bvDriveType\" action arguments") << drive;
        // The result variable is written on failure too, unlike in bvSystemDrives, which then sets
        // LastError alone.
        EXPECT_EQ(host.Var("Type"), "False") << drive;
    }
}

TEST(SystemDrives, ListsTheRootsOfEachTypeInLetterOrder)
{
    TestHost host;
    for (const char* word : TypeWords) {
        host.ClearRecords();
        EXPECT_EQ(host.Run("bvSystemDrives", {word, "Drive", "Last"}), 1u) << word;
        // Comparing the full list of writes checks the names, the values, their order and that
        // nothing else is written. A type without drives must succeed with no writes.
        EXPECT_EQ(host.SetCalls(), ListingWrites(RootsOfType(word))) << word;
    }
}

TEST(SystemDrives, FixedDrivesIncludeCAndZ)
{
    TestHost host;
    EXPECT_EQ(host.Run("bvSystemDrives", {"DRIVE_FIXED", "Drive", "Last"}), 1u);
    EXPECT_EQ(host.Var("Drive0"), "C:\\");
    // Last holds the highest index, not the number of drives, so it names the final entry
    // directly.
    const int last = std::stoi(host.Var("Last"));
    EXPECT_EQ(host.Var("Drive" + std::to_string(last)), "Z:\\");
    EXPECT_FALSE(host.HasVar("Drive" + std::to_string(last + 1)));
}

TEST(SystemDrives, AllListsEveryLetterWithARoot)
{
    TestHost host;
    const std::vector<std::string> all = RootsOfType("DRIVE_ALL");
    EXPECT_EQ(host.Run("bvSystemDrives", {"DRIVE_ALL", "Drive", "Last"}), 1u);
    EXPECT_EQ(host.SetCalls(), ListingWrites(all));
    EXPECT_GE(all.size(), 2u);
}

// Nothing is cleared: a shorter listing leaves the higher indexes, and an
// empty one the count as well.
TEST(SystemDrives, KeepsWhatEarlierListingsWrote)
{
    TestHost host;
    // 25 is the highest index that 26 letters can reach, so a listing overwrites it only when each
    // letter has a drive.
    host.SetVar("Drive25", "old");
    host.SetVar("Last", "25");
    const char* unusedType = nullptr;
    // Looks for a type that this system has no drive of; if there are several, the last one is
    // taken.
    for (const char* word : TypeWords)
        if (RootsOfType(word).empty())
            unusedType = word;
    if (!unusedType)
        GTEST_SKIP() << "this system has drives of every type";
    // Clears the recorded calls but leaves the two old variables, which the checks below rely on.
    host.ClearRecords();
    EXPECT_EQ(host.Run("bvSystemDrives", {unusedType, "Drive", "Last"}), 1u);
    EXPECT_TRUE(host.SetCalls().empty());
    EXPECT_EQ(host.Var("Last"), "25");

    EXPECT_EQ(host.Run("bvSystemDrives", {"DRIVE_ALL", "Drive", "Last"}), 1u);
    EXPECT_EQ(host.Var("Drive25"), "old");
}

TEST(SystemDrives, RejectsUnknownTypeWords)
{
    // The word must match exactly, so a different case or a blank on either side is refused.
    const char* const words[] = {"drive_fixed", "DRIVE_NO_ROOT_DIR", "", " DRIVE_FIXED", "DRIVE_ALL ", "Drive_All"};
    TestHost host;
    for (const char* word : words) {
        host.ClearRecords();
        EXPECT_EQ(host.Run("bvSystemDrives", {word, "Drive", "Last"}), 0u) << '"' << word << '"';
        // LastError is the single write: the base and the count variable stay as they were.
        EXPECT_EQ(host.SetCalls(), (Writes{{"LastError", "Invalid \"bvSystemDrives\" action arguments"}}))
            << '"' << word << '"';
    }
}

}  // namespace
