// Parsing and querying through our layer, beside libxml2 alone on the same bytes.

#include "platform/core/Xml.h"

#include <libxml/parser.h>

#include <benchmark/benchmark.h>

namespace {

QByteArray sampleDocument()
{
    // Merits 0 to 1999, each followed by a line break, so a parser also meets 2000 stretches of
    // whitespace between the tags.
    QByteArray text = "<merits>";
    for (int i = 0; i < 2000; ++i)
        text += "<merit name=\"Merit " + QByteArray::number(i) + "\" type=\"mental\" cost=\"1,2,3\" prerequisite=\"Wits,3/Occult,2\"/>\n";
    return text + "</merits>";
}

void BM_LayerParse(benchmark::State& state)
{
    const QByteArray text = sampleDocument();
    for (auto _ : state)
        benchmark::DoNotOptimize(xml::XmlDocument::parseText(text));
}
BENCHMARK(BM_LayerParse);

void BM_BareParse(benchmark::State& state)
{
    // Built before the loop, so that only parsing and freeing are timed. Freeing belongs inside,
    // since each pass makes a whole new tree.
    const QByteArray text = sampleDocument();
    for (auto _ : state) {
        xmlDoc* doc = xmlReadMemory(text.constData(), text.size(), nullptr, nullptr, XML_PARSE_NONET);
        xmlFreeDoc(doc);
    }
}
BENCHMARK(BM_BareParse);

}  // namespace

BENCHMARK_MAIN();
