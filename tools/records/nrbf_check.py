#!/usr/bin/env python3
"""Parses a record file in the MS-NRBF binary object-graph format and prints it as JSON.

usage: nrbf_check.py [--tree] FILE

Default output is the flat graph: the header, the libraries, the root id, every object by
id (class records with their members, arrays with their items, strings) and the number of
bytes after the message end. With --tree the graph is resolved from the root instead:
references are followed, ids dropped, a class becomes an object with a "$class" key, an
array a list, a string its text.

A malformed file prints a message on stderr and exits with status 1.

Written from the published format description, independently of the game's own reader.
"""
import json
import math
import struct
import sys

# RecordTypeEnumeration
SERIALIZED_STREAM_HEADER = 0
CLASS_WITH_ID = 1
SYSTEM_CLASS_WITH_MEMBERS = 2
CLASS_WITH_MEMBERS = 3
SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES = 4
CLASS_WITH_MEMBERS_AND_TYPES = 5
BINARY_OBJECT_STRING = 6
BINARY_ARRAY = 7
MEMBER_PRIMITIVE_TYPED = 8
MEMBER_REFERENCE = 9
OBJECT_NULL = 10
MESSAGE_END = 11
BINARY_LIBRARY = 12
OBJECT_NULL_MULTIPLE_256 = 13
OBJECT_NULL_MULTIPLE = 14
ARRAY_SINGLE_PRIMITIVE = 15
ARRAY_SINGLE_OBJECT = 16
ARRAY_SINGLE_STRING = 17

# BinaryTypeEnumeration
BT_PRIMITIVE, BT_STRING, BT_OBJECT, BT_SYSTEM_CLASS, BT_CLASS, BT_OBJECT_ARRAY, BT_STRING_ARRAY, \
    BT_PRIMITIVE_ARRAY = range(8)

# PrimitiveTypeEnumeration: name, struct format (None: special decoding)
PRIMITIVES = {
    1: ('Boolean', '?'), 2: ('Byte', 'B'), 3: ('Char', None), 5: ('Decimal', None),
    6: ('Double', 'd'), 7: ('Int16', 'h'), 8: ('Int32', 'i'), 9: ('Int64', 'q'),
    10: ('SByte', 'b'), 11: ('Single', 'f'), 12: ('TimeSpan', 'q'), 13: ('DateTime', 'q'),
    14: ('UInt16', 'H'), 15: ('UInt32', 'I'), 16: ('UInt64', 'Q'), 18: ('String', None),
}

TOP_LEVEL = {CLASS_WITH_ID, CLASS_WITH_MEMBERS, SYSTEM_CLASS_WITH_MEMBERS, CLASS_WITH_MEMBERS_AND_TYPES,
             SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES, BINARY_OBJECT_STRING, BINARY_ARRAY, ARRAY_SINGLE_PRIMITIVE,
             ARRAY_SINGLE_OBJECT, ARRAY_SINGLE_STRING}

MAX_DEPTH = 200
SLOTS_PER_BYTE = 32
SLOTS_SLACK = 1024


class Malformed(Exception):
    pass


class Ref:
    """A reference to an object by id, resolved after the whole stream is read."""

    def __init__(self, object_id):
        self.object_id = object_id


class Stream:
    def __init__(self, data):
        self.data = data
        self.pos = 0

    def take(self, count):
        if count < 0 or self.pos + count > len(self.data):
            raise Malformed(f'unexpected end of data at offset {self.pos} (needs {count} bytes)')
        chunk = self.data[self.pos:self.pos + count]
        self.pos += count
        return chunk

    def unpack(self, fmt):
        size = struct.calcsize('<' + fmt)
        return struct.unpack('<' + fmt, self.take(size))[0]

    def byte(self):
        return self.unpack('B')

    def int32(self):
        return self.unpack('i')

    def count(self, what):
        value = self.int32()
        if value < 0:
            raise Malformed(f'negative {what} {value} at offset {self.pos - 4}')
        if value > len(self.data) - self.pos:
            raise Malformed(f'{what} {value} at offset {self.pos - 4} exceeds the remaining data')
        return value

    def slots(self, what):
        """An array length. Runs of nulls make slots cheap, so the bound is looser than a count's,
        but still tied to the data that is left: a checker need not hold more than that."""
        value = self.int32()
        if value < 0:
            raise Malformed(f'negative {what} {value} at offset {self.pos - 4}')
        if value > SLOTS_PER_BYTE * (len(self.data) - self.pos) + SLOTS_SLACK:
            raise Malformed(f'{what} {value} at offset {self.pos - 4} is more than the remaining data can hold')
        return value

    def string(self):
        """LengthPrefixedString: 7-bit encoded length (at most 5 bytes), then UTF-8."""
        length = 0
        for shift in range(0, 35, 7):
            part = self.byte()
            length |= (part & 0x7F) << shift
            if not part & 0x80:
                break
        else:
            raise Malformed(f'string length prefix longer than 5 bytes at offset {self.pos}')
        if length > 0x7FFFFFFF:
            raise Malformed(f'string length {length} out of range at offset {self.pos}')
        raw = self.take(length)
        try:
            return raw.decode('utf-8')
        except UnicodeDecodeError as error:
            raise Malformed(f'string is not UTF-8 at offset {self.pos - length}: {error}') from None

    def char(self):
        first = self.data[self.pos] if self.pos < len(self.data) else None
        if first is None:
            raise Malformed(f'unexpected end of data at offset {self.pos}')
        size = 1 if first < 0x80 else 2 if first >> 5 == 6 else 3 if first >> 4 == 14 else 4
        try:
            return self.take(size).decode('utf-8')
        except UnicodeDecodeError:
            raise Malformed(f'bad UTF-8 character at offset {self.pos - size}') from None


def primitive_value(stream, code):
    if code not in PRIMITIVES or code == 18:
        raise Malformed(f'unknown primitive type {code} at offset {stream.pos}')
    fmt = PRIMITIVES[code][1]
    if code == 3:
        return stream.char()
    if code == 5:
        return stream.string()
    if code == 1:
        raw = stream.byte()
        if raw > 1:
            raise Malformed(f'boolean byte {raw} at offset {stream.pos - 1}')
        return bool(raw)
    value = stream.unpack(fmt)
    if isinstance(value, float) and not math.isfinite(value):
        return repr(value)
    return value


class Parser:
    def __init__(self, data):
        self.stream = Stream(data)
        self.objects = {}
        self.order = []
        self.libraries = {}
        self.metadata = {}  # object id of a class record -> (name, library, member names, member types)
        self.header = None
        self.depth = 0

    # ---- records -------------------------------------------------------------------------

    def parse(self):
        s = self.stream
        if s.byte() != SERIALIZED_STREAM_HEADER:
            raise Malformed('the stream does not start with a serialization header')
        self.header = {'rootId': s.int32(), 'headerId': s.int32(),
                       'majorVersion': s.int32(), 'minorVersion': s.int32()}
        if self.header['majorVersion'] != 1 or self.header['minorVersion'] != 0:
            raise Malformed(f'unsupported format version {self.header["majorVersion"]}.{self.header["minorVersion"]}')
        while True:
            kind = s.byte()
            if kind == MESSAGE_END:
                break
            self.top_level(kind)
        self.check_references()
        root = self.header['rootId']
        if root not in self.objects:
            raise Malformed(f'the root object {root} is missing')
        return {
            'header': self.header,
            'libraries': {str(k): v for k, v in self.libraries.items()},
            'root': root,
            'objects': {str(k): self.objects[k] for k in self.order},
            'tailBytes': len(s.data) - s.pos,
        }

    def top_level(self, kind):
        """Objects referred to from elsewhere: class, string and array records (with their libraries)."""
        s = self.stream
        while kind == BINARY_LIBRARY:
            self.library()
            kind = s.byte()
        if kind not in TOP_LEVEL:
            raise Malformed(f'record type {kind} is not allowed at the top level (offset {s.pos - 1})')
        self.record(kind)

    def library(self):
        s = self.stream
        library_id = s.int32()
        name = s.string()
        if library_id in self.libraries:
            raise Malformed(f'library id {library_id} defined twice')
        self.libraries[library_id] = name

    def next_record(self):
        return self.record(self.stream.byte())

    def record(self, kind):
        """Reads one record whose type byte was just read; returns the value it stands for."""
        s = self.stream
        start = s.pos - 1
        self.depth += 1
        if self.depth > MAX_DEPTH:
            raise Malformed(f'nesting deeper than {MAX_DEPTH} at offset {start}')
        try:
            while kind == BINARY_LIBRARY:
                self.library()
                kind = s.byte()
            if kind == CLASS_WITH_ID:
                object_id, metadata_id = s.int32(), s.int32()
                if metadata_id not in self.metadata:
                    raise Malformed(f'class record {object_id} refers to unknown class metadata {metadata_id}')
                return self.class_values(object_id, self.metadata[metadata_id])
            if kind in (CLASS_WITH_MEMBERS_AND_TYPES, SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES):
                object_id, name, names = self.class_info()
                types = [s.byte() for _ in names]
                infos = [self.additional_info(t) for t in types]
                library = None
                if kind == CLASS_WITH_MEMBERS_AND_TYPES:
                    library = s.int32()
                    self.need_library(library)
                meta = (name, library, names, list(zip(types, infos)))
                self.metadata[object_id] = meta
                return self.class_values(object_id, meta)
            if kind in (CLASS_WITH_MEMBERS, SYSTEM_CLASS_WITH_MEMBERS):
                raise Malformed(f'class record without member types at offset {start} is not supported')
            if kind == BINARY_OBJECT_STRING:
                object_id = s.int32()
                self.add(object_id, {'string': s.string()})
                return Ref(object_id)
            if kind == BINARY_ARRAY:
                return self.binary_array()
            if kind == ARRAY_SINGLE_PRIMITIVE:
                object_id, length, code = s.int32(), s.count('array length'), s.byte()
                items = [primitive_value(s, code) for _ in range(length)]
                self.add(object_id, {'array': PRIMITIVES.get(code, ('?',))[0], 'lengths': [length], 'items': items})
                return Ref(object_id)
            if kind in (ARRAY_SINGLE_OBJECT, ARRAY_SINGLE_STRING):
                object_id, length = s.int32(), s.slots('array length')
                element = 'Object' if kind == ARRAY_SINGLE_OBJECT else 'String'
                self.add(object_id, {'array': element, 'lengths': [length], 'items': self.record_items(length)})
                return Ref(object_id)
            if kind == MEMBER_PRIMITIVE_TYPED:
                return primitive_value(s, s.byte())
            if kind == MEMBER_REFERENCE:
                return Ref(s.int32())
            if kind == OBJECT_NULL:
                return None
            if kind == OBJECT_NULL_MULTIPLE_256:
                return NullRun(self.null_count(s.byte()))
            if kind == OBJECT_NULL_MULTIPLE:
                return NullRun(self.null_count(s.int32()))
            raise Malformed(f'unknown record type {kind} at offset {start}')
        finally:
            self.depth -= 1

    def null_count(self, count):
        if count <= 0:
            raise Malformed(f'run of {count} nulls at offset {self.stream.pos}')
        return count

    def need_library(self, library):
        if library not in self.libraries:
            raise Malformed(f'library {library} used before it is defined')

    def class_info(self):
        s = self.stream
        object_id = s.int32()
        name = s.string()
        count = s.count('member count')
        names = [s.string() for _ in range(count)]
        return object_id, name, names

    def additional_info(self, binary_type):
        s = self.stream
        if binary_type in (BT_PRIMITIVE, BT_PRIMITIVE_ARRAY):
            code = s.byte()
            if code not in PRIMITIVES or code == 18:
                raise Malformed(f'unknown primitive type {code} at offset {s.pos - 1}')
            return code
        if binary_type == BT_SYSTEM_CLASS:
            return s.string()
        if binary_type == BT_CLASS:
            name = s.string()
            library = s.int32()
            self.need_library(library)
            return (name, library)
        if binary_type in (BT_STRING, BT_OBJECT, BT_OBJECT_ARRAY, BT_STRING_ARRAY):
            return None
        raise Malformed(f'unknown member type {binary_type} at offset {s.pos - 1}')

    def class_values(self, object_id, meta):
        name, library, names, types = meta
        obj = {'class': name, 'library': library, 'members': {}}
        self.add(object_id, obj)
        for member, (binary_type, info) in zip(names, types):
            obj['members'][member] = self.typed_value(binary_type, info)
        return Ref(object_id)

    def typed_value(self, binary_type, info):
        if binary_type == BT_PRIMITIVE:
            return primitive_value(self.stream, info)
        value = self.next_record()
        if isinstance(value, NullRun):
            raise Malformed(f'a run of nulls stands for a single member at offset {self.stream.pos}')
        return value

    def binary_array(self):
        s = self.stream
        object_id = s.int32()
        shape = s.byte()
        if shape > 5:
            raise Malformed(f'unknown array shape {shape} at offset {s.pos - 1}')
        rank = s.count('array rank')
        lengths = [s.slots('array length') for _ in range(rank)]
        if shape in (3, 4, 5):
            [s.int32() for _ in range(rank)]
        binary_type = s.byte()
        info = self.additional_info(binary_type)
        total = 1
        for length in lengths:
            total *= length
        if total > SLOTS_PER_BYTE * (len(s.data) - s.pos) + SLOTS_SLACK:
            raise Malformed(f'array {object_id} claims more items than the data can hold')
        if binary_type == BT_PRIMITIVE:
            items = [primitive_value(s, info) for _ in range(total)]
            element = PRIMITIVES[info][0]
        else:
            items = self.record_items(total)
            element = element_name(binary_type, info)
        self.add(object_id, {'array': element, 'lengths': lengths, 'items': items})
        return Ref(object_id)

    def record_items(self, total):
        items = []
        while len(items) < total:
            value = self.next_record()
            if isinstance(value, NullRun):
                if len(items) + value.count > total:
                    raise Malformed(f'a run of {value.count} nulls overruns the array at offset {self.stream.pos}')
                items.extend([None] * value.count)
            else:
                items.append(value)
        return items

    def add(self, object_id, obj):
        if object_id == 0:
            raise Malformed(f'object id 0 at offset {self.stream.pos}')
        if object_id in self.objects:
            raise Malformed(f'object id {object_id} defined twice')
        self.objects[object_id] = obj
        self.order.append(object_id)

    # ---- references ----------------------------------------------------------------------

    def check_references(self):
        for object_id in self.order:
            obj = self.objects[object_id]
            values = obj['members'].values() if 'members' in obj else obj.get('items', [])
            for value in values:
                if isinstance(value, Ref) and value.object_id not in self.objects:
                    raise Malformed(f'object {object_id} refers to missing object {value.object_id}')


def element_name(binary_type, info):
    if binary_type == BT_SYSTEM_CLASS:
        return info
    if binary_type == BT_CLASS:
        return info[0]
    if binary_type == BT_PRIMITIVE_ARRAY:
        return PRIMITIVES[info][0] + '[]'
    return {BT_STRING: 'String', BT_OBJECT: 'Object', BT_OBJECT_ARRAY: 'Object[]',
            BT_STRING_ARRAY: 'String[]'}[binary_type]


class NullRun:
    def __init__(self, count):
        self.count = count


def flat_json(value):
    if isinstance(value, Ref):
        return {'$ref': value.object_id}
    if isinstance(value, dict):
        return {k: flat_json(v) for k, v in value.items()}
    if isinstance(value, list):
        return [flat_json(v) for v in value]
    return value


def tree(graph, value, path=()):
    if not isinstance(value, Ref):
        return value
    object_id = value.object_id
    if object_id in path:
        return {'$cycle': object_id}
    obj = graph[object_id]
    inner = path + (object_id,)
    if 'string' in obj:
        return obj['string']
    if 'items' in obj:
        return [tree(graph, item, inner) for item in obj['items']]
    result = {'$class': obj['class']}
    for name, member in obj['members'].items():
        result[name] = tree(graph, member, inner)
    return result


def main(argv):
    args = [a for a in argv[1:] if not a.startswith('--')]
    flags = {a for a in argv[1:] if a.startswith('--')}
    if len(args) != 1 or flags - {'--tree'}:
        sys.stderr.write(__doc__)
        return 2
    try:
        with open(args[0], 'rb') as handle:
            data = handle.read()
    except OSError as error:
        sys.stderr.write(f'{args[0]}: {error.strerror}\n')
        return 1
    parser = Parser(data)
    sys.setrecursionlimit(10000)
    try:
        graph = parser.parse()
    except Malformed as error:
        sys.stderr.write(f'{args[0]}: malformed record file: {error}\n')
        return 1
    try:
        output = tree(parser.objects, Ref(graph['root'])) if '--tree' in flags else flat_json(graph)
    except RecursionError:
        sys.stderr.write(f'{args[0]}: the object graph is too deep to print\n')
        return 1
    json.dump(output, sys.stdout, indent=1, ensure_ascii=False)
    sys.stdout.write('\n')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
