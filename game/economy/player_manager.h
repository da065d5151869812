#pragma once
// The selected player character, shared by the menus, the shop and the course.
class PlayerManager {
public:
    static inline int currentPlayerIndex = 0;
};
