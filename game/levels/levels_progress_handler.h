#pragma once
// The progress display's current level, read by the course's ground material.
class LevelsProgressHandler {
public:
    static inline int currentLevel = 0;
};
