#pragma once

#include "db/errors.h"

#include <QString>

#include <exception>

namespace kevo::data {

// What the user reads when something fails, in the interface's language: for a failure of the
// store, what happened, to which database, that nothing was written and what is kept, and what
// to do; the store's own words follow on a line of their own. Other errors keep their text.
QString failureText(const std::exception &error);

// The message of a start-up whose database could not be opened.
QString startupFailureText(const db::DatabaseError &error);

// Said once at start-up when the database could only be opened for reading; `where` names it.
QString readOnlyText(const db::DatabaseError &where);

} // namespace kevo::data
