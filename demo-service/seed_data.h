#pragma once

// The believable small business the demo service starts with.

#include "demo_world.h"

AccountState seedAccount(StartingUser user, const QString& origin, const QString& today,
                         const std::string& stamp);
Catalog seedCatalog();
// About sixty items over the four lists, dated around `today`, in every state.
void seedItems(PlanState& plan, const Catalog& catalog, const QString& today, const std::string& stamp);
