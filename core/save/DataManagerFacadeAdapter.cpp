/*
 * Checks at compile time that the adapter satisfies IDataManagerFacade.
 */
#include "core/save/DataManagerFacadeAdapter.h"

#include "core/save/GameData.h"

static_assert(IDataManagerFacade<DataManagerFacadeAdapter>);
