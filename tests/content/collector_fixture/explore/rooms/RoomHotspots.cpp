// Fixture for the name collector: a hotspot table (spoken through the hotspot words).

const RoomHotspot kHotspots[] = {
    {111, "HS1", "", 0, 0.2, 2.38, 4.08},
    {111, "HS2", "_500123", 0.624, 0.018, 2.06, 3.62},
    {131, nullptr, "", 0, 0.314, 2.76, 5.02},
};
