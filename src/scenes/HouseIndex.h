#pragma once

// The rooms, as the whole game numbers them.
enum HouseIndex {
    HOUSE_MAKEUP = 0,
    HOUSE_MASK = 1,
    HOUSE_DRESSUP = 2,
    HOUSE_SHOW = 3,
    HOUSE_MOFABANG = 4,
};

// The same five rooms, as the title screen's loading step takes them.
enum houseType {
    house_makeup = 0,
    house_mask = 1,
    house_dressup = 2,
    house_show = 3,
    house_mofabang = 4,
};
