#include "core/save/DataManagerFacadeAdapter.h"

#include "core/save/GameData.h"
#include "core/save/SaveClassMaps.h"

static_assert(IDataManagerFacade<DataManagerFacadeAdapter>);
