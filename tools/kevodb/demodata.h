#pragma once

#include "db/connection.h"

#include <QtGlobal>

namespace kevo::kevodb {

struct DemoCounts {
    int customers = 0;
    int translators = 0;
    int languages = 0;
    int pairs = 0;
    int orders = 0;
    int assignments = 0;
    int files = 0;
    int offers = 0;
};

// Fills an empty office database with a deterministic Turkish sample of `orders` orders
// (about orders/10 customers, orders/50 translators, at least 3) in one transaction.
// Throws DatabaseError, leaving the database unchanged, when the store refuses a row or
// when the tables already hold data.
DemoCounts fillDemo(db::Connection &connection, int orders, quint64 seed);

} // namespace kevo::kevodb
