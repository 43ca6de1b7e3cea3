// The known folders: roaming and local application data, documents; UTF-16 names.
#include <gtest/gtest.h>

#include "platform/paths.hpp"
#include "platform/win32_test_support.hpp"

namespace tessarin::platform {
namespace {

// Ignores case, as Windows does for file names. The length check must come first: with a path
// shorter than the tail, the subtraction would wrap around and point outside the string.
bool ends_with(const std::filesystem::path& p, const std::wstring& tail) {
  const std::wstring& s = p.native();
  return s.size() >= tail.size() &&
         ::CompareStringOrdinal(s.c_str() + s.size() - tail.size(), static_cast<int>(tail.size()), tail.c_str(),
                                static_cast<int>(tail.size()), TRUE) == CSTR_EQUAL;
}

// Needs at least a letter, a colon and a backslash, as in C:\, so shares and relative paths do not
// count.
bool on_a_drive(const std::filesystem::path& p) {
  const std::wstring& s = p.native();
  return s.size() >= 3 && iswalpha(s[0]) && s[1] == L':' && s[2] == L'\\';
}

TEST(PathsWin32, DataFoldersAreTheKnownFoldersJoinedWithTheIdentifierAndNothingIsCreated) {
  const auto data = data_dir("app.tessarin.desktop");
  const auto state = state_dir("app.tessarin.desktop");
  ASSERT_TRUE(data && state);
  EXPECT_TRUE(on_a_drive(*data)) << data->string();
  EXPECT_TRUE(ends_with(*data, L"\\AppData\\Roaming\\app.tessarin.desktop")) << data->string();
  EXPECT_TRUE(ends_with(*state, L"\\AppData\\Local\\app.tessarin.desktop")) << state->string();
  // The parent is there but the application's own folder is not, which shows that the call only
  // works out a name. This needs an account where the application has never run.
  EXPECT_TRUE(std::filesystem::is_directory(data->parent_path()));
  EXPECT_FALSE(std::filesystem::exists(*data));
}

TEST(PathsWin32, IdentifiersAreUtf8AndNamesStayUtf16) {
  const auto turkish = data_dir("ağaç-ŞİĞ");
  ASSERT_TRUE(turkish);
  EXPECT_EQ(turkish->filename().native(), L"ağaç-ŞİĞ");
  // The bytes FF and FE never occur in UTF-8, so the identifier cannot be converted and the result
  // is empty.
  EXPECT_FALSE(data_dir("\xff\xfe"));
}

TEST(PathsWin32, DocumentsIsTheKnownFolder) {
  const auto documents = documents_dir();
  ASSERT_TRUE(documents);
  EXPECT_TRUE(on_a_drive(*documents));
  EXPECT_TRUE(ends_with(*documents, L"\\Documents")) << documents->string();
}

}  // namespace
}  // namespace tessarin::platform
