// A Result holds a value or an error, never neither: Status::ok() does not even convert to one,
// and an ok Status that reaches it at run time is a programmer error the Result refuses.
#include <gtest/gtest.h>

#include <type_traits>

#include "engine/platform/assert.h"
#include "engine/platform/status.h"

namespace eng {
namespace {

static_assert(!std::is_constructible_v<Result<int>, OkStatus>, "Result(Status::ok()) must not compile");
static_assert(!std::is_convertible_v<decltype(Status::ok()), Result<int>>, "return Status::ok() must not compile");
static_assert(std::is_convertible_v<decltype(Status::ok()), Status>);

TEST(StatusTest, AnOkStatusMadeIntoAResultIsRefusedAsAProgrammerError) {
    setAssertMode(AssertMode::Lenient);
    const unsigned before = getAssertFailureCount();
    const Status success;  // an ok status that only shows itself at run time
    const Result<int> fromStatus(success);
    const Result<int> fromCode(StatusCode::Ok, "");
    setAssertMode(AssertMode::Strict);

    EXPECT_EQ(getAssertFailureCount() - before, 2u);
    for (const Result<int>* r : {&fromStatus, &fromCode}) {
        EXPECT_FALSE(r->isOk());
        EXPECT_EQ(r->status().code(), StatusCode::InvalidArgument);
        EXPECT_NE(r->status().message().find("ok status"), std::string::npos);
    }
}

TEST(StatusTest, AFailureKeepsItsCodeAndMessage) {
    const Result<int> r = Status(StatusCode::NotFound, "no file 'a.png'");
    EXPECT_FALSE(r.isOk());
    EXPECT_EQ(r.status().code(), StatusCode::NotFound);
    EXPECT_EQ(r.status().message(), "no file 'a.png'");
    EXPECT_EQ(r.valueOr(7), 7);
}

}  // namespace
}  // namespace eng
