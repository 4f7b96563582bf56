/*
 * Checks the form of freshly made GUID texts and the paths built from them: the temporary folder,
 * the GUID text, then an ending derived from the extension. TempFolder asks Windows for the folder
 * itself, and the path tests cut the name out behind it. GUIDs differ from call to call, so the
 * tests compare form and inequality, not fixed values.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <cctype>

#include "guid_text.h"
#include "paths.h"
#include "temp_path.h"

namespace {

// {8-4-4-4-12 upper-case hexadecimal digits}
bool IsGuidText(const std::string& text)
{
    if (text.size() != 38 || text.front() != '{' || text.back() != '}')
        return false;
    for (size_t i = 1; i < 37; ++i) {
        // The opening brace is at index 0, so groups of 8, 4, 4 and 4 digits put the dashes at 9,
        // 14, 19 and 24.
        bool dash = i == 9 || i == 14 || i == 19 || i == 24;
        char c = text[i];
        if (dash ? c != '-' : !(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F')))
            return false;
    }
    return true;
}

std::string TempFolder()
{
    char folder[MAX_PATH + 1] = "";
    GetTempPathA(MAX_PATH, folder);
    return folder;
}

TEST(GuidText, HasTheRegistryForm)
{
    std::string first = NewGuidText();
    EXPECT_TRUE(IsGuidText(first)) << first;
    EXPECT_NE(first, NewGuidText());
}

TEST(TempPath, FolderThenGuidThenExtension)
{
    // A blank extension adds nothing; others get a dot in front and keep their own dots and
    // spaces.
    const struct {
        const char* extension;
        const char* ending;  // after the GUID text
    } cases[] = {
        {"", ""},
        {"   ", ""},
        {"\t", ""},
        {"txt", ".txt"},
        {" txt", ". txt"},
        {".txt", "..txt"},
        {"tar.gz ", ".tar.gz "},
    };
    const std::string folder = TempFolder();
    // The closing backslash belongs to the folder, so the name starts exactly at folder.size().
    ASSERT_EQ(folder.back(), '\\');
    for (const auto& c : cases) {
        std::string path = MakeTempFilePath(c.extension);
        ASSERT_EQ(path.compare(0, folder.size(), folder), 0) << path;
        std::string name = path.substr(folder.size());
        EXPECT_TRUE(IsGuidText(name.substr(0, 38))) << path;
        EXPECT_EQ(name.substr(38), c.ending) << "extension \"" << c.extension << "\"";
    }
}

TEST(TempPath, EachPathIsNewAndNoFileIsMade)
{
    std::string first = MakeTempFilePath("tmp");
    std::string second = MakeTempFilePath("tmp");
    EXPECT_NE(first, second);
    EXPECT_FALSE(PathExists(first));
    EXPECT_FALSE(PathExists(second));
}

}  // namespace
