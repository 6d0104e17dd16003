#pragma once
// The five room layers of every area of floors 1 and 2: the area's own three
// rooms and the center rooms of the next and the previous area of its ring.

struct AreaRooms {
    int area;
    int center, left, right, go, back;
};

// The row of area 11..18 or 21..28; nothing for any other code.
const AreaRooms* areaRooms(int area);

// The area after (step +1) or before (step -1) area on its floor's ring.
int neighbourArea(int area, int step);
