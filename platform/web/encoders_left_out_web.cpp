// The page only ever reads sound files, but libsndfile's writers call the
// FLAC, Vorbis and Opus encoders, which would bring a quarter of the module's
// code along. The page's link wraps those calls (web/CMakeLists.txt) into
// these refusals, so that the encoders stay out; a write would fail to open.
#include <FLAC/stream_encoder.h>
#include <opus/opus_multistream.h>
#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>

#include <cstddef>

extern "C" {

extern const char* const __wrap_FLAC__StreamEncoderInitStatusString[] = {"the page writes no FLAC"};
FLAC__StreamEncoder* __wrap_FLAC__stream_encoder_new() { return nullptr; }
void __wrap_FLAC__stream_encoder_delete(FLAC__StreamEncoder*) {}
FLAC__bool __wrap_FLAC__stream_encoder_set_channels(FLAC__StreamEncoder*, uint32_t) { return false; }
FLAC__bool __wrap_FLAC__stream_encoder_set_bits_per_sample(FLAC__StreamEncoder*, uint32_t) { return false; }
FLAC__bool __wrap_FLAC__stream_encoder_set_sample_rate(FLAC__StreamEncoder*, uint32_t) { return false; }
FLAC__bool __wrap_FLAC__stream_encoder_set_compression_level(FLAC__StreamEncoder*, uint32_t) { return false; }
FLAC__bool __wrap_FLAC__stream_encoder_set_metadata(FLAC__StreamEncoder*, FLAC__StreamMetadata**, uint32_t) {
  return false;
}
FLAC__StreamEncoderInitStatus __wrap_FLAC__stream_encoder_init_stream(FLAC__StreamEncoder*,
                                                                      FLAC__StreamEncoderWriteCallback,
                                                                      FLAC__StreamEncoderSeekCallback,
                                                                      FLAC__StreamEncoderTellCallback,
                                                                      FLAC__StreamEncoderMetadataCallback, void*) {
  return FLAC__STREAM_ENCODER_INIT_STATUS_ENCODER_ERROR;
}
FLAC__bool __wrap_FLAC__stream_encoder_process_interleaved(FLAC__StreamEncoder*, const FLAC__int32[], uint32_t) {
  return false;
}
FLAC__bool __wrap_FLAC__stream_encoder_finish(FLAC__StreamEncoder*) { return false; }

int __wrap_vorbis_encode_init_vbr(vorbis_info*, long, long, float) { return OV_EIMPL; }
int __wrap_vorbis_analysis_init(vorbis_dsp_state*, vorbis_info*) { return OV_EIMPL; }
int __wrap_vorbis_analysis_headerout(vorbis_dsp_state*, vorbis_comment*, ogg_packet*, ogg_packet*, ogg_packet*) {
  return OV_EIMPL;
}
float** __wrap_vorbis_analysis_buffer(vorbis_dsp_state*, int) { return nullptr; }
int __wrap_vorbis_analysis_wrote(vorbis_dsp_state*, int) { return OV_EIMPL; }
int __wrap_vorbis_analysis_blockout(vorbis_dsp_state*, vorbis_block*) { return 0; }
int __wrap_vorbis_analysis(vorbis_block*, ogg_packet*) { return OV_EIMPL; }
int __wrap_vorbis_bitrate_addblock(vorbis_block*) { return OV_EIMPL; }
int __wrap_vorbis_bitrate_flushpacket(vorbis_dsp_state*, ogg_packet*) { return 0; }

OpusMSEncoder* __wrap_opus_multistream_encoder_create(opus_int32, int, int, int, const unsigned char*, int,
                                                      int* error) {
  *error = OPUS_UNIMPLEMENTED;
  return nullptr;
}
OpusMSEncoder* __wrap_opus_multistream_surround_encoder_create(opus_int32, int, int, int*, int*, unsigned char*, int,
                                                               int* error) {
  *error = OPUS_UNIMPLEMENTED;
  return nullptr;
}
int __wrap_opus_multistream_encode_float(OpusMSEncoder*, const float*, int, unsigned char*, opus_int32) {
  return OPUS_UNIMPLEMENTED;
}
int __wrap_opus_multistream_encoder_ctl(OpusMSEncoder*, int, ...) { return OPUS_UNIMPLEMENTED; }
void __wrap_opus_multistream_encoder_destroy(OpusMSEncoder*) {}
}
