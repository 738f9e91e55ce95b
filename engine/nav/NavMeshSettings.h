#pragma once

namespace eng {

// How a navmesh is cut from the ground: voxel sizes and the agent it is made for. Agents of any
// radius up to `agentRadius` walk it; obstacles are widened by that radius.
struct NavMeshSettings {
    float cellSize = 0.3f;
    float cellHeight = 0.2f;
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f; // degrees
    int tileSize = 48;           // cells along a tile's side
    int maxObstacles = 2048;     // obstacles placed while the level runs
    int avoidanceQuality = 1;    // 0..3: how finely agents search for a way round each other
    int agentCapacity = 128;     // crowd size to start with; it doubles when full
    float flowCellSize = 0.5f;   // cells of the flow fields agents that follow one walk down
};

} // namespace eng
