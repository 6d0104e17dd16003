// The room layer class of every room id, in one table.

#include "game/explore/RoomFactory.h"

#include "game/explore/rooms/GameMainPlainRoomLayer.h"
#include "game/explore/rooms/GameMainRoom011Layer.h"
#include "game/explore/rooms/GameMainRoom012Layer.h"
#include "game/explore/rooms/GameMainRoom013Layer.h"
#include "game/explore/rooms/GameMainRoom022Layer.h"
#include "game/explore/rooms/GameMainRoom111Layer.h"
#include "game/explore/rooms/GameMainRoom121Layer.h"
#include "game/explore/rooms/GameMainRoom131Layer.h"
#include "game/explore/rooms/GameMainRoom133Layer.h"
#include "game/explore/rooms/GameMainRoom143Layer.h"
#include "game/explore/rooms/GameMainRoom151Layer.h"
#include "game/explore/rooms/GameMainRoom153Layer.h"
#include "game/explore/rooms/GameMainRoom161Layer.h"
#include "game/explore/rooms/GameMainRoom171Layer.h"
#include "game/explore/rooms/GameMainRoom182Layer.h"
#include "game/explore/rooms/GameMainRoom183Layer.h"
#include "game/explore/rooms/GameMainRoom221Layer.h"
#include "game/explore/rooms/GameMainRoom222Layer.h"
#include "game/explore/rooms/GameMainRoom223Layer.h"
#include "game/explore/rooms/GameMainRoom231Layer.h"
#include "game/explore/rooms/GameMainRoom232Layer.h"
#include "game/explore/rooms/GameMainRoom233Layer.h"
#include "game/explore/rooms/GameMainRoom241Layer.h"
#include "game/explore/rooms/GameMainRoom243Layer.h"
#include "game/explore/rooms/GameMainRoom253Layer.h"
#include "game/explore/rooms/GameMainRoom261Layer.h"
#include "game/explore/rooms/GameMainRoom262Layer.h"
#include "game/explore/rooms/GameMainRoom263Layer.h"
#include "game/explore/rooms/GameMainRoom271Layer.h"
#include "game/explore/rooms/GameMainRoom283Layer.h"

#include <algorithm>
#include <iterator>

namespace {

// One row of the table: a room id and the function that builds its layer. The row holds no layer,
// so nothing is built until createRoomLayer calls the function.
struct RoomClass {
    int roomId;
    GameMainBaseLayer* (*create)();
};

// Gives every room class a creator of the same type. Room::create returns a pointer to its own
// class, and a pointer to such a function doesn't convert to the type the table needs. Here the
// returned object pointer is converted to the base class instead, so Room must derive from
// GameMainBaseLayer.
template <class Room> GameMainBaseLayer* make() {
    return Room::create();
}

// Rows must stay in ascending order of room id, because createRoomLayer searches by halves and
// could miss a row that is out of place. The ids are the same 52 as in RoomCatalog, so a new room
// has to be entered in both tables.
constexpr RoomClass kRoomClasses[] = {
    {11, make<GameMainRoom011Layer>},  {12, make<GameMainRoom012Layer>},  {13, make<GameMainRoom013Layer>},
    {22, make<GameMainRoom022Layer>},  {111, make<GameMainRoom111Layer>}, {112, make<GameMainRoom112Layer>},
    {113, make<GameMainRoom113Layer>}, {121, make<GameMainRoom121Layer>}, {122, make<GameMainRoom122Layer>},
    {123, make<GameMainRoom123Layer>}, {131, make<GameMainRoom131Layer>}, {132, make<GameMainRoom132Layer>},
    {133, make<GameMainRoom133Layer>}, {141, make<GameMainRoom141Layer>}, {142, make<GameMainRoom142Layer>},
    {143, make<GameMainRoom143Layer>}, {151, make<GameMainRoom151Layer>}, {152, make<GameMainRoom152Layer>},
    {153, make<GameMainRoom153Layer>}, {161, make<GameMainRoom161Layer>}, {162, make<GameMainRoom162Layer>},
    {163, make<GameMainRoom163Layer>}, {171, make<GameMainRoom171Layer>}, {172, make<GameMainRoom172Layer>},
    {173, make<GameMainRoom173Layer>}, {181, make<GameMainRoom181Layer>}, {182, make<GameMainRoom182Layer>},
    {183, make<GameMainRoom183Layer>}, {211, make<GameMainRoom211Layer>}, {212, make<GameMainRoom212Layer>},
    {213, make<GameMainRoom213Layer>}, {221, make<GameMainRoom221Layer>}, {222, make<GameMainRoom222Layer>},
    {223, make<GameMainRoom223Layer>}, {231, make<GameMainRoom231Layer>}, {232, make<GameMainRoom232Layer>},
    {233, make<GameMainRoom233Layer>}, {241, make<GameMainRoom241Layer>}, {242, make<GameMainRoom242Layer>},
    {243, make<GameMainRoom243Layer>}, {251, make<GameMainRoom251Layer>}, {252, make<GameMainRoom252Layer>},
    {253, make<GameMainRoom253Layer>}, {261, make<GameMainRoom261Layer>}, {262, make<GameMainRoom262Layer>},
    {263, make<GameMainRoom263Layer>}, {271, make<GameMainRoom271Layer>}, {272, make<GameMainRoom272Layer>},
    {273, make<GameMainRoom273Layer>}, {281, make<GameMainRoom281Layer>}, {282, make<GameMainRoom282Layer>},
    {283, make<GameMainRoom283Layer>},
};

} // namespace

// Builds a new layer on each successful call and keeps no reference to it. An id without a row
// gives nullptr, so callers must be ready for that.
GameMainBaseLayer* createRoomLayer(int roomId) {
    // lower_bound passes the row first and the wanted id second, which is why the two parameters
    // differ in type.
    auto byId = [](const RoomClass& row, int id) { return row.roomId < id; };
    // Finds the first row whose id is not below the wanted one. For 112 that is its own row, for
    // 114 it is the row of 121, and for 300 it is the end of the table.
    const RoomClass* row = std::lower_bound(std::begin(kRoomClasses), std::end(kRoomClasses), roomId, byId);
    // The end is tested first, since there is no row to read there. The ids are then compared, so
    // 114 gives nullptr and not the layer of room 121.
    return row != std::end(kRoomClasses) && row->roomId == roomId ? row->create() : nullptr;
}
