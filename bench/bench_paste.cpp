// A large paste from outside, through the door every text area takes it in by: a page of
// HTML holding ten thousand pictures, and Markdown holding forty thousand, each of which the
// paste leaves out. Runs offscreen.

#include "platform/core/PastedText.h"

#include <QGuiApplication>
#include <QMimeData>

#include <benchmark/benchmark.h>

namespace {

void pasteLeavingOut(benchmark::State& state, const QString& format, const QString& text)
{
    QMimeData source;
    source.setData(format, text.toUtf8());
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::pastedText(source, true));
    state.SetBytesProcessed(state.iterations() * text.toUtf8().size());
}

void BM_PasteHtmlWithManyPictures(benchmark::State& state)
{
    const QString line = QStringLiteral("<p>Roll <img src=\"die.png\"> again <img src=\"die.png\"></p>\n");
    pasteLeavingOut(state, QStringLiteral("text/html"), line.repeated(5000));
}
BENCHMARK(BM_PasteHtmlWithManyPictures)->Unit(benchmark::kMillisecond);

void BM_PasteMarkdownWithManyPictures(benchmark::State& state)
{
    const QString pictures = QStringLiteral("![d](die.png)").repeated(400);
    pasteLeavingOut(state, QStringLiteral("text/markdown"), (QStringLiteral("Dice ") + pictures + QStringLiteral("\n\n")).repeated(100));
}
BENCHMARK(BM_PasteMarkdownWithManyPictures)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
