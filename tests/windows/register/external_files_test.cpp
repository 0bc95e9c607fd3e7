/*
 * Tests the files attached to an asset: choosing one, previewing pictures and starting a program
 * with a file. The window works on the asset held in the shared record FAI, which is fetched just
 * before it opens. What the preview and the execute button do depends on the flags of the selected
 * row. The last test starts a real script and learns from it exactly which arguments arrived.
 */
#include "support/window_test.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace kestrova::test {
namespace {

namespace fs = std::filesystem;

struct ExternalFiles : WindowTest {
    // The rows are a list of SQL value tuples in the column order named here. They are stored
    // before the window opens, so it shows them from the start.
    void open(const std::string& rows = {}) {
        if (!rows.empty())
            database.execute("insert into FA_ExtFiles (FA_ID, No_, Picture_, Path_, UseExe_, ExeName) values " + rows);
        user.open([] { FAI.Fetch("IT0009"), TFAITEMEXTFILES(); });
    }

    std::string preview() const { return user.control("?IMAGE1").image; }
};

TEST_F(ExternalFiles, AFileIsChosenPreviewedAndFiledUnderItsAsset) {
    // This file belongs to another asset and has to stay out of the list, which in the end holds
    // number 7 alone.
    open("('IT0010', 1, 0, 'not ours', 0, '')");
    EXPECT_EQ(user.title(), "External Files for IT0009(Backup appliance)");
    user.key(Key::Insert);
    EXPECT_FALSE(user.visible("?FAE:EXENAME"));
    user.press("?FAE:USEEXE_");
    EXPECT_TRUE(user.visible("?FAE:EXENAME"));

    user.enter("?FAE:NO_", "7");
    user.press("?FAE:PICTURE_");
    user.press("?LOOKUPFILE");
    user.reply("/photos/rack.png");
    EXPECT_EQ(preview(), "/photos/rack.png");

    // An empty reply stands for a cancelled file dialog, and the next path has 256 characters, one
    // too many. Neither may replace the path chosen before.
    user.press("?LOOKUPFILE");
    user.reply("");
    user.press("?LOOKUPFILE");
    user.reply("/" + std::string(255, 'x'));
    EXPECT_THAT(user.answer().text, HasSubstr("at most 255"));
    // Clearing the picture flag removes the preview but not the path, as the saved row shows.
    user.press("?FAE:PICTURE_");
    EXPECT_EQ(preview(), "");
    user.press("?OK");
    EXPECT_THAT(user.rows(), ElementsAre("7|/photos/rack.png"));
}

TEST_F(ExternalFiles, ThePreviewAndExecuteFollowTheRowsFlags) {
    open("('IT0009', 1, 1, 'rack.png', 0, 'viewer'), ('IT0009', 2, 1, '/both.png', 1, 'viewer')");
    // A relative path is resolved against the current directory.
    EXPECT_EQ(preview(), fs::current_path() / "rack.png");
    EXPECT_FALSE(user.enabled("?EXECUTE_BUTTON"));
    // Row 2 has both flags. The program wins: no preview, but the file can be executed.
    user.selectRow("2");
    EXPECT_EQ(preview(), "");
    EXPECT_TRUE(user.enabled("?EXECUTE_BUTTON"));

    for (const char* row : {"2", "1"}) {
        user.selectRow(row);
        user.key(Key::Delete);
        user.confirm();
    }
    // Once the last row is deleted there is nothing to preview, so no earlier picture may remain.
    EXPECT_EQ(preview(), "");

    database.execute("insert into FA_ExtFiles (FA_ID, No_, Picture_, Path_, UseExe_, ExeName)"
                     " values ('IT0009', 3, 0, '', 1, 'viewer')");
    user.toolbar(Command::Refresh);
    EXPECT_FALSE(user.enabled("?EXECUTE_BUTTON")) << "a program without a file to open";
}

TEST_F(ExternalFiles, ExecuteHandsThePathToTheProgramAsOneArgument) {
    // The program tells its arguments through a pipe, so the test waits for it and for nothing else.
    const fs::path folder = fs::temp_directory_path() / fmt::format("kestrova launch {}", getpid());
    // The blanks in the folder and in the program's name would break a command line that is split
    // at spaces.
    const std::string program = folder / "my viewer";
    const std::string pipe = folder / "pipe";
    fs::create_directory(folder);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // The temporary stream is closed at the end of this statement, so the script is complete, and
    // no longer open for writing, when it is started.
    std::ofstream(program) << "#!/bin/sh\necho \"$#:$1\" > '" << pipe << "'\n";
    fs::permissions(program, fs::perms::owner_all);

    // Only row 3 may reach the script. Row 1 has its path but no program flag, and row 2 names a
    // program that does not exist; neither may disturb the window.
    open(fmt::format("('IT0009', 1, 0, '{0}', 0, ''), ('IT0009', 2, 0, 'x', 1, '/no/such/program'),"
                     "('IT0009', 3, 0, 'a b; $HOME.pdf', 1, '{0}')",
                     program));
    for (const char* row : {"1", "2", "3"}) {
        user.selectRow(row);
        user.press("?EXECUTE_BUTTON");
    }
    // Opening the pipe waits until the script opens its end, and the read ends when the script
    // closes it. "1:" is the number of arguments, and the literal $HOME and semicolon prove that
    // no shell has read the path.
    std::ifstream told(pipe);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(told), {}), "1:a b; $HOME.pdf\n");
    fs::remove_all(folder);
}

} // namespace
} // namespace kestrova::test
