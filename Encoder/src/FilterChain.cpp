/*
 * Builds libavfilter graphs of one linear chain. BuildFilterChain creates the named source and
 * sink, parses the text chain between them and configures the graph, throwing with the caller's
 * failure text at any step. SoundSourceArgs writes the argument string an abuffer source needs for
 * a given decoded sound frame.
 */
#include "FilterChain.h"

#include "EncodeError.h"

#include <cstdio>

namespace enc {

FilterChain BuildFilterChain(const char* source, const std::string& sourceArgs, const char* sink,
                             const std::string& filters, int threads, const std::string& failure) {
    FilterChain c;
    c.graph.reset(avfilter_graph_alloc());
    if (!c.graph) throw std::bad_alloc();
    c.graph->nb_threads = threads;
    Check(avfilter_graph_create_filter(&c.in, avfilter_get_by_name(source), "in", sourceArgs.c_str(), nullptr,
                                       c.graph.get()),
          failure);
    Check(avfilter_graph_create_filter(&c.out, avfilter_get_by_name(sink), "out", nullptr, nullptr,
                                       c.graph.get()),
          failure);
    av::FilterInOut outputs(avfilter_inout_alloc());
    av::FilterInOut inputs(avfilter_inout_alloc());
    if (!outputs || !inputs) throw std::bad_alloc();
    // The parse joins the chain's first filter to the source's open output, labelled "in", and its
    // last filter to the sink's open input, labelled "out". The library names these lists from the
    // side of the filters already made, so "outputs" holds the source.
    outputs->name = av_strdup("in");
    outputs->filter_ctx = c.in;
    inputs->name = av_strdup("out");
    inputs->filter_ctx = c.out;
    Check(avfilter_graph_parse_ptr(c.graph.get(), filters.c_str(), av::InOut(inputs), av::InOut(outputs),
                                   nullptr),
          failure);
    // Configuring negotiates formats between the filters, so a chain whose formats cannot be
    // joined fails here too.
    Check(avfilter_graph_config(c.graph.get(), nullptr), failure);
    return c;
}

std::string SoundSourceArgs(const AVFrame* frame) {
    char layout[128] = {};
    av_channel_layout_describe(&frame->ch_layout, layout, sizeof layout);
    char args[512];
    // The time base is one sample long, so timestamps count samples: at 48000 Hz it is 1/48000.
    std::snprintf(args, sizeof args, "time_base=1/%d:sample_rate=%d:sample_fmt=%s:channel_layout=%s",
                  frame->sample_rate, frame->sample_rate,
                  av_get_sample_fmt_name(static_cast<AVSampleFormat>(frame->format)), layout);
    return args;
}

}  // namespace enc
