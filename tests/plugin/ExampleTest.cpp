/*
 * Runs the example program as a separate process and checks its exit status, output and error
 * text. The fixture sets up a bundle in a temporary folder, and run starts the program through the
 * shell and collects the results. Status 0 means success, 1 a failure told in one line, and 2 a
 * wrong call.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "builder/Samples.h"
#include "builder/TemporaryFolder.h"

namespace {

using namespace builder;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::StartsWith;

// A copy of the example program in a bundle of its own, started through a link from another folder.
class Example : public testing::Test {
 protected:
  struct Outcome {
    int status;
    std::string output;
    std::string errors;
  };

  Example() {
    // The space, the accent and the percent sign would show up a path that is wrongly escaped or
    // decoded on its way to the receipt.
    const auto executable = folder.path() / "Café 100%.app/Contents/MacOS/example";
    create_directories(executable.parent_path());
    std::filesystem::copy_file(EXAMPLE_PATH, executable);
    create_symlink(executable, folder.path() / "link");
  }

  Outcome run(const std::string& arguments) const {
    // The arguments come last and reach the shell as they are, so a test has to quote names itself
    // and can redirect the output again. TZ is fixed so that local times do not depend on the
    // machine.
    const std::string command =
        "cd '" + folder.path().string() + "' && TZ=Asia/Tokyo ./link >output 2>errors " + arguments;
    const int status = std::system(command.c_str());
    // A program that was ended by a signal has no exit status and gives -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read("output"), read("errors")};
  }

  TemporaryFolder folder;

 private:
  std::string read(const char* name) const {
    std::ifstream file(folder.path() / name);
    return {std::istreambuf_iterator<char>(file), {}};
  }
};

TEST_F(Example, ListsTheReceiptOfTheBundleThatItSitsIn) {
  EXPECT_THAT(run(""), FieldsAre(1, "", "No receipt in the application bundle\n"));
  folder.write("Café 100%.app/Contents/_MASReceipt/receipt", container(samplePayload(2)));
  EXPECT_THAT(run(""), FieldsAre(0, HasSubstr("\ninAppPurchases: 2\n"), ""));
}

TEST_F(Example, ListsAFileInLocalTime) {
  folder.write("reçu #1", container(samplePayload(0)));
  // Tokyo is nine hours ahead of UTC all year, so 18:30 here is 09:30 UTC.
  EXPECT_THAT(run("'reçu #1'"),
              FieldsAre(0, HasSubstr("\npurchaseDate: 2024-03-01 18:30:00\n"), ""));
  // Writing to /dev/full fails for lack of space. The first redirection has already emptied
  // "output", so it reads as "".
  EXPECT_THAT(run("'reçu #1' >/dev/full"), FieldsAre(1, "", "Cannot write the listing\n"));
}

TEST_F(Example, SaysInOneLineWhatWentWrong) {
  EXPECT_THAT(run("missing"), FieldsAre(1, "", "No receipt in missing\n"));
  EXPECT_THAT(run("no/folder"), FieldsAre(1, "", "NilObjectException: folderitem is invalid.\n"));
}

TEST_F(Example, ExplainsItself) {
  EXPECT_THAT(run("--help"), FieldsAre(0, StartsWith("usage: "), ""));
  // Without quotes these are two arguments, one too many.
  EXPECT_THAT(run("two files"), FieldsAre(2, "", StartsWith("usage: ")));
}

}  // namespace
