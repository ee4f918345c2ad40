// Feeds arbitrary text to Eval and ExecuteStatement of one engine with "Math" published: no input may
// crash, hang or upset the sanitizers.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/mathfunctions.h"
#include "engine/program.h"
#include "engine/scriptengine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool flag = false;
    static auto* engine = new engine::ScriptEngine();
    static int runs = 0;
    // Start over now and then, so that the names the inputs make up do not pile up.
    if (runs++ % 10000 == 0) {
        engine->Reset();
        engine->AddObject("Math", std::make_shared<engine::MathFunctions>(&flag), true);
        engine->ExecuteStatement("pi=3.14159265358979");
        engine->ExecuteStatement("x=0.5");
    }
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Value value;
    engine->Eval(text, value);
    engine->ExecuteStatement(text);
    engine::ScriptError error;
    if (const auto program = engine->Compile(text, &error)) {
        double number = 0;
        engine->EvaluateNumber(*program, number);
        program->Dump();
    }
    return 0;
}
