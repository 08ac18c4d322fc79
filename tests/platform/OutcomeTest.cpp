/*
 * Checks Outcome as a value-or-failure result. A move-only value is taken out by moving. A failure
 * passes along a chain under another value type with its message and kind intact. The void form
 * reports only success or failure.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/Outcome.h"

using namespace gurnbox;

namespace {

Outcome<std::unique_ptr<int>> made(bool works)
{
    if (!works)
        return Failure(QStringLiteral("no luck"), FailureKind::NameTaken);
    return std::make_unique<int>(7);
}

// Passes a failure on under another value type, as call chains do.
Outcome<int> doubled(bool works)
{
    Outcome<std::unique_ptr<int>> inner = made(works);
    if (!inner)
        return inner.failure();
    return **inner * 2;
}

} // namespace

TEST(Outcome, CarriesTheValueOrTheFailureWithItsKind)
{
    Outcome<std::unique_ptr<int>> good = made(true);
    ASSERT_TRUE(good);
    EXPECT_TRUE(good.error().isEmpty());
    // A success reports Failed as its kind, the same kind a failure made with only a message gets.
    EXPECT_EQ(good.kind(), FailureKind::Failed);
    const std::unique_ptr<int> taken = std::move(good).value();
    EXPECT_EQ(*taken, 7);

    EXPECT_EQ(*doubled(true), 14);
    const Outcome<int> bad = doubled(false);
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error(), "no luck");
    EXPECT_EQ(bad.kind(), FailureKind::NameTaken);

    // A value type that can itself be "nothing" keeps "nothing" apart from
    // a failure.
    const Outcome<std::optional<int>> absent = std::optional<int>();
    ASSERT_TRUE(absent);
    EXPECT_FALSE(*absent);
}

TEST(Outcome, VoidOutcomesSayOnlyWhetherAndWhy)
{
    const Outcome<void> done;
    EXPECT_TRUE(done);
    EXPECT_TRUE(done.error().isEmpty());
    Outcome<void> failed = Failure(QStringLiteral("disk full"));
    EXPECT_FALSE(failed);
    EXPECT_EQ(failed.error(), "disk full");
    EXPECT_EQ(failed.kind(), FailureKind::Failed);
    // Assigning {} turns a failed void outcome back into a success.
    failed = {};
    EXPECT_TRUE(failed);
}
