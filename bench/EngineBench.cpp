#include <benchmark/benchmark.h>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace {

struct Counter : engine::Behaviour {
    int n = 0;
    void Update() override { ++n; }
};

// One frame of a scene the size of a busy screen: the floor under every later frame cost.
void BM_FrameOf500Behaviours(benchmark::State& state) {
    engine::Runtime::ResetForTests();
    for (int i = 0; i < 500; ++i) engine::GameObject::Create("o")->AddComponent<Counter>();
    for (auto _ : state) engine::Runtime::Step(1.0 / 30);
    engine::Runtime::ResetForTests();
}
BENCHMARK(BM_FrameOf500Behaviours);

}  // namespace
