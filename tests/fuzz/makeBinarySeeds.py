#!/usr/bin/env python3
"""Writes the binary seeds of the fuzz corpus: theme packages (tests/fuzz/corpus/package), picture
headers (tests/fuzz/corpus/pictureHeader), whole and damaged pictures (tests/fuzz/corpus/wholePicture), MP4
box trees (tests/fuzz/corpus/mp4Reader), colour-point files (tests/fuzz/corpus/imagePoint) and PNG pictures
decoded a row at a time (tests/fuzz/corpus/pngRows). Run it again after changing a seed here; the
text seeds of the other targets are kept as written."""
import io
import os
import stat
import struct
import zipfile
import zlib

CORPUS = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'corpus')
FIXED_TIME = (2020, 1, 1, 0, 0, 0)


def package(entries):
    """A zip archive of (name, bytes, mode) entries; mode None gives a plain file."""
    out = io.BytesIO()
    with zipfile.ZipFile(out, 'w', zipfile.ZIP_DEFLATED) as archive:
        for name, data, mode in entries:
            info = zipfile.ZipInfo(name, FIXED_TIME)
            info.compress_type = zipfile.ZIP_DEFLATED
            if mode is not None:
                info.create_system = 3
                info.external_attr = mode << 16
            archive.writestr(info, data)
    return out.getvalue()


def png_chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))


def png(width, height):
    header = struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0)
    pixels = zlib.compress(b'\0' + b'\0' * 4 * width)
    return (b'\x89PNG\r\n\x1a\n' + png_chunk(b'IHDR', header) + png_chunk(b'IDAT', pixels) +
            png_chunk(b'IEND', b''))


def jpeg(width, height):
    frame = struct.pack('>BHHB', 8, height, width, 1) + b'\x01\x11\x00'
    return b'\xff\xd8' + b'\xff\xc0' + struct.pack('>H', len(frame) + 2) + frame + b'\xff\xd9'


def png_raw(width, height, colour_type, depth, interlace, raw):
    """A PNG with the given IHDR fields whose IDAT holds `raw` (filter bytes and rows) deflated."""
    header = struct.pack('>IIBBBBB', width, height, depth, colour_type, 0, 0, interlace)
    return (b'\x89PNG\r\n\x1a\n' + png_chunk(b'IHDR', header) + png_chunk(b'IDAT', zlib.compress(raw)) +
            png_chunk(b'IEND', b''))


def grey_jpeg(width, height):
    """A whole baseline JPEG of one grey component: one-code Huffman tables, two bits a block."""
    def segment(marker, payload):
        return b'\xff' + bytes([marker]) + struct.pack('>H', len(payload) + 2) + payload
    blocks = ((width + 7) // 8) * ((height + 7) // 8)
    data = b'\0' * (blocks * 2 // 8) + (bytes([0xff >> (blocks * 2 % 8)]) if blocks * 2 % 8 else b'')
    table = b'\x01' + b'\0' * 15 + b'\0'
    return (b'\xff\xd8' + segment(0xdb, b'\0' + b'\x01' * 64) +
            segment(0xc0, struct.pack('>BHHB', 8, height, width, 1) + b'\x01\x11\x00') +
            segment(0xc4, b'\x00' + table) + segment(0xc4, b'\x10' + table) +
            segment(0xda, b'\x01\x01\x00\x00\x3f\x00') + data + b'\xff\xd9')


def gif(frames):
    data = b'GIF89a' + struct.pack('<HHBBB', 2, 2, 0, 0, 0)
    for delay in frames:
        data += b'\x21\xf9\x04\x00' + struct.pack('<H', delay) + b'\x00\x00'
        data += b'\x2c' + struct.pack('<HHHHB', 0, 0, 2, 2, 0) + b'\x02\x02\x44\x01\x00'
    return data + b'\x3b'


def bmp(width, height):
    return b'BM' + struct.pack('<IHHI', 62, 0, 0, 54) + struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24,
                                                                     0, 8, 0, 0, 0, 0) + b'\0' * 8


def box(kind, payload, size=None):
    return struct.pack('>I', len(payload) + 8 if size is None else size) + kind + payload


def mp4_track(width, height, handler, samples):
    tkhd = box(b'tkhd', b'\0' * 76 + struct.pack('>II', width << 16, height << 16))
    hdlr = box(b'hdlr', b'\0' * 8 + handler + b'\0' * 12)
    stbl = box(b'stbl', box(b'stsz', struct.pack('>III', 0, 4096, samples)))
    return box(b'trak', tkhd + box(b'mdia', hdlr + box(b'minf', stbl)))


def mp4(brands, timescale, duration, tracks, tail=b''):
    mvhd = box(b'mvhd', b'\0' * 12 + struct.pack('>II', timescale, duration) + b'\0' * 80)
    return box(b'ftyp', brands) + box(b'moov', mvhd + b''.join(tracks)) + tail


def point_record(name, points, count=None):
    """One record of the colour-point file: count, the 260-byte name field, 12 bytes a point."""
    field = name + b'\0' * (260 - len(name))
    data = struct.pack('<i', len(points) if count is None else count) + field
    for x, y, alpha in points:
        data += struct.pack('<iiB3x', x, y, alpha)
    return data


SEEDS = {
    'package': {
        'plainTheme.zip': package([('description.xml', b'<theme><title>x</title></theme>', None),
                                   ('unlock/', b'', stat.S_IFDIR | 0o755),
                                   ('unlock/theme.xml', b'<ZRTheme><item style="amazing"/></ZRTheme>', None)]),
        'parentEntry.zip': package([('ok.txt', b'ok', None), ('../escaped.txt', b'out', None)]),
        'absoluteEntry.zip': package([('/tmp/zth-fuzz-absolute.txt', b'out', None)]),
        'backslashEntry.zip': package([('..\\escaped.txt', b'out', None)]),
        'linkEntry.zip': package([('link', b'../..', stat.S_IFLNK | 0o777), ('link/escaped.txt', b'out', None)]),
    },
    'pictureHeader': {
        'small.png': png(2, 3),
        'small.jpg': jpeg(4, 5),
        'twoFrames.gif': gif([10, 20]),
        'small.bmp': bmp(2, 2),
    },
    'wholePicture': {
        'grey.png': png_raw(5, 3, 0, 8, 0, b'\0' * 18),
        'interlaced.png': png_raw(5, 3, 6, 8, 1, b'\0' * 67),
        'cutImageData.png': png_raw(5, 3, 0, 8, 0, b'\0' * 17),
        'grey.jpg': grey_jpeg(256, 256),
        'cutWithEndMarker.jpg': grey_jpeg(256, 256)[:-100] + b'\xff\xd9',
    },
    'pngRows': {
        'rgba.png': png_raw(5, 3, 6, 8, 0, (b'\1' + bytes(range(20))) * 3),
        'palette2bit.png': (png_raw(7, 2, 3, 2, 0, b'\0\x1b\xe4' * 2)[:33] +
                            png_chunk(b'PLTE', bytes(range(12))) + png_chunk(b'tRNS', b'\x80\0') +
                            png_raw(7, 2, 3, 2, 0, b'\0\x1b\xe4' * 2)[33:]),
        'grey16.png': png_raw(3, 2, 0, 16, 0, (b'\4' + bytes(range(6))) * 2),
        'interlaced.png': png_raw(5, 3, 6, 8, 1, b'\0' * 67),
        'cutImageData.png': png_raw(5, 3, 2, 8, 0, b'\0' * 30),
    },
    'mp4Reader': {
        'wallpaper.mp4': mp4(b'isom' + struct.pack('>I', 512) + b'isommp42', 1000, 10000,
                             [mp4_track(1080, 2340, b'vide', 300), mp4_track(0, 0, b'soun', 430)],
                             box(b'mdat', b'\0' * 32)),
        'twoVideoTracks.mp4': mp4(b'mp42' + b'\0' * 4, 600, 18018,
                                  [mp4_track(720, 1280, b'vide', 250), mp4_track(1080, 1920, b'vide', 900)]),
        'sizesZeroAndOne.mp4': mp4(b'mp41' + b'\0' * 4, 1000, 5000, [box(b'trak', b'', 1)], box(b'free', b'', 0)),
    },
    'imagePoint': {
        'twoRecords.desc': point_record(b'skin/ZRThemeDesign/simplepic/a.png', [(0, 0, 255), (3, 7, 128)]) +
                           point_record(b'skin/ZRThemeDesign/simplepic/b.png', [(1079, 2159, 1)]),
        'emptyAndDuplicate.desc': point_record(b'skin/a.png', []) + point_record(b'skin/a.png', [(1, 1, 9)]) +
                                  point_record(b'skin/a.png', [(2, 2, 9)]),
        'cutTail.desc': (point_record(b'skin/a.png', [(5, 6, 7)]) +
                         point_record(b'skin/b.png', [(1, 2, 3), (4, 5, 6)])[:-5]),
        'negativeCount.desc': point_record(b'skin/a.png', [(5, 6, 7)]) + point_record(b'skin/b.png', [], -1),
        'hugeCount.desc': point_record(b'skin/a.png', [], 0x7FFFFFFF),
        'unterminatedName.desc': point_record(b'skin/a.png', [(5, 6, 7)]) + struct.pack('<i', 0) + b'x' * 260,
    },
}

for target, files in SEEDS.items():
    folder = os.path.join(CORPUS, target)
    os.makedirs(folder, exist_ok=True)
    for name, data in files.items():
        with open(os.path.join(folder, name), 'wb') as out:
            out.write(data)
