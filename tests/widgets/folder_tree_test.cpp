#include "support/folders.h"
#include "widgets/folder_tree.h"
#include "widgets/text_conversion.h"

#include <QTest>
#include <gtest/gtest.h>

namespace vorlan::test {
namespace {

namespace fs = std::filesystem;

TEST(FolderTree, KeepsItsChoiceWhenAnOutdatedListingLacksTheFolder) {
    constexpr int Patience = 120'000;
    const ScratchFolder scratch;
    const fs::path chosen = scratch / "new";
    FolderTree tree;
    auto& model = dynamic_cast<QFileSystemModel&>(*tree.model());
    fs::create_directory(chosen);
    tree.Choose(chosen);

    // The folder is missing while its parent is read, and is there when the model acts on the listing.
    bool dropped = false;
    QObject::connect(&model, &QFileSystemModel::rowsAboutToBeRemoved, [&](const QModelIndex& parent) {
        if (model.filePath(parent) == PathText(scratch.Path()))
            dropped = fs::create_directory(chosen);
    });
    const QModelIndex parent = tree.currentIndex().parent();
    fs::remove(chosen);
    model.fetchMore(parent);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dropped; }, Patience));
    QCoreApplication::processEvents();

    EXPECT_EQ(tree.Chosen(), chosen);
    EXPECT_EQ(ToPath(model.filePath(tree.currentIndex())), chosen);
}

} // namespace
} // namespace vorlan::test
