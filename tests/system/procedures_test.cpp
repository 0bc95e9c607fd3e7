/*
 * Checks that the library offers its procedures by name and that each one opens and closes
 * cleanly. The list of scenes drives both tests: its names are looked up among the exported
 * symbols, and its requests are then run one by one against the scene rows. A request ends either
 * in a box, whose wording expectedBox foretells, or in a window that has to be closed.
 */
#include "support/scenes.h"
#include "support/window_test.h"

#include <dlfcn.h>

namespace kestrova::test {
namespace {

TEST(Library, ExportsEveryProcedureAndBothEntries) {
    // RTLD_NOLOAD gives a handle only if the library is already in the process, so this tests the
    // copy in use and loads no other.
    void* library = dlopen("libruzol.so", RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(scenes().size(), 97U);
    for (const Scene& scene : scenes())
        EXPECT_NE(dlsym(library, scene.name.c_str()), nullptr) << scene.name;
    for (const char* entry : {"RUZOL_INIT", "RUZOL_KILL"})
        EXPECT_NE(dlsym(library, entry), nullptr) << entry;
    dlclose(library);
}

struct EveryProcedure : WindowTest {};

/// The box that a request is answered with in place of a window.
std::string expectedBox(const Scene& scene, RequestCode request) {
    // An empty result stands for a window that opens without a box. The refusals particular to a
    // scene come before the general question about deleting.
    const bool kept = scene.name == "FTFANUMBERING" || scene.name == "FTFABALANCE";
    if (request == RequestInsert)
        return kept ? "Records cannot be added here." : "";
    if (request != RequestDelete)
        return "";
    if (scene.name == "FTFAADDITION" || scene.name == "FTFADEBITADJUSTMENT")
        return "Cannot delete approved transaction";
    if (scene.name == "FFAHEADER2" || scene.name == "FFAHEADER3")
        return "Cannot delete because ID is exist in FA transaction";
    return kept ? "Records cannot be deleted here." : "Are you sure you want to delete the selected record?";
}

TEST_F(EveryProcedure, OpensAndClosesInEachModeThatItServes) {
    database.execute(SceneRows);
    for (const Scene& scene : scenes()) {
        for (const RequestCode request : scene.requests) {
            SCOPED_TRACE(fmt::format("{} with request {}", scene.name, static_cast<int>(request)));
            user.open(scene.open, request);
            const std::string box = user.boxIsOpen() ? user.answer().text : "";
            EXPECT_EQ(box, expectedBox(scene, request));
            // Answering a box already ends the procedure, so there is a window to close only
            // without one.
            if (box.empty())
                user.send({Input::Kind::Close});
            EXPECT_TRUE(user.finished());
        }
    }
    // Forms opened for inserting and then closed must not leave their draft transactions behind.
    EXPECT_EQ(database.value("select count(*) from FA_Trans where Draft = 1"), "0");
    EXPECT_THAT(database.faultyStatements(), IsEmpty());
}

} // namespace
} // namespace kestrova::test
