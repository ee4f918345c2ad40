// Feeds arbitrary text to Eval and ExecuteStatement of one engine with "Math" published, and to the
// script host's EvaluateAt and slots: no input may crash, hang or upset the sanitizers.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/mathfunctions.h"
#include "engine/program.h"
#include "engine/scriptengine.h"
#include "engine/scripthost.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool flag = false;
    static std::unique_ptr<engine::ScriptEngine> engine;
    static int runs = 0;
    // A fresh engine now and then, so that the names the inputs make up do not pile up (an engine keeps
    // every name it has seen).
    if (runs++ % 10000 == 0) {
        engine = std::make_unique<engine::ScriptEngine>();
        engine->AddObject("Math", std::make_shared<engine::MathFunctions>(&flag), true);
        engine->ExecuteStatement("pi=3.14159265358979");
        engine->ExecuteStatement("x=0.5");
    } else if (runs % 1000 == 0) {
        engine->Reset();
        engine->AddObject("Math", std::make_shared<engine::MathFunctions>(&flag), true);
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
    // The script host's paths: a sample of the plot and a numbered slot of the root finder.
    static engine::SCForm form;
    form.EvaluateAt(text, "x", 0.25);
    engine::ScriptSlot slot(text);
    slot.RunThis(1, 2, 3);
    slot.RunThis1(1, 2, 3);
    return 0;
}
