#pragma once

// The rooms, as the whole game numbers them; a room's number is also its row's place in the room table
// (scenes/RoomTable.cpp).
enum HouseIndex {
    HOUSE_MAKEUP = 0,
    HOUSE_MASK = 1,
    HOUSE_DRESSUP = 2,
    HOUSE_SHOW = 3,
    HOUSE_MOFABANG = 4,
};

// The same rooms, as the title screen's loading step takes them.
enum houseType {
    house_makeup = HOUSE_MAKEUP,
    house_mask = HOUSE_MASK,
    house_dressup = HOUSE_DRESSUP,
    house_show = HOUSE_SHOW,
    house_mofabang = HOUSE_MOFABANG,
};
