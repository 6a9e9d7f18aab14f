#include "platform/spreadsheet/xml_parte.h"

#include "platform/spreadsheet/paquete.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <new>
#include <utility>
#include <expat.h>

namespace hoja {

namespace {

// Between a name's namespace and its local name: U+0001 is no character an
// XML 1.0 document may hold, even by reference, so no namespace has it.
constexpr char kSeparador = '\x01';
// Tokens parsed before the parser is suspended: enough that a resume costs
// little beside them, few enough that a batch stays small.
constexpr size_t kLote = 512;
// Bytes of the part handed to the parser at a time.
constexpr qsizetype kTrozo = 64 * 1024;

std::atomic<bool> lectorPropio{true};

}  // namespace

Xml::Xml(const QByteArray& datos, const QString& parte)
    : Xml(Apertura([datos] {
              return Fuente([datos, hecho = qsizetype(0)](char* destino, qsizetype maximo) mutable {
                  const qsizetype n = std::min(maximo, datos.size() - hecho);
                  std::memcpy(destino, datos.constData() + hecho, size_t(n));
                  hecho += n;
                  return n;
              });
          }),
          parte) {}

Xml::Xml(ParteLeida& leida, const QString& parte)
    : Xml(Apertura([&leida, primera = true]() mutable {
              if (!primera)
                  leida.reinicia();
              primera = false;
              return Fuente([&leida](char* destino, qsizetype maximo) { return leida.lee(destino, maximo); });
          }),
          parte) {}

Xml::Xml(Apertura abre, const QString& parte) : m_abre(std::move(abre)), m_parte(parte) {
    m_fuente = m_abre();
    m_parser = XML_ParserCreateNS(nullptr, kSeparador);
    if (!m_parser)
        throw std::bad_alloc();
    XML_SetUserData(m_parser, this);
    XML_SetElementHandler(m_parser, &Xml::inicio, &Xml::fin);
    XML_SetCharacterDataHandler(m_parser, &Xml::caracteres);
    // No DTD at all: its entities could multiply without bound, its
    // attribute defaults repeat a text on every element, and a reference
    // to an entity of a DTD elsewhere would be left out of its text.
    XML_SetStartDoctypeDeclHandler(m_parser, &Xml::dtd);
    m_tokens.reserve(kLote + 16);
    if (lectorPropio.load(std::memory_order_relaxed))
        m_propio = std::make_unique<Propio>();
}

bool Xml::usaLectorPropio(bool si) { return lectorPropio.exchange(si); }

Xml::~Xml() { XML_ParserFree(m_parser); }

Xml::Tramo Xml::guarda(const char* s, size_t largo) {
    const Tramo t{std::uint32_t(m_bytes.size()), std::uint32_t(largo)};
    m_bytes.append(s, largo);
    return t;
}

std::uint32_t Xml::numeroEspacio(std::string_view uri) {
    if (uri.empty())
        return 0;
    // A part names a few namespaces: they are looked through, and only a
    // part that names many is looked up by hash.
    constexpr size_t kPocos = 16;
    if (m_espacios.size() <= kPocos) {
        for (size_t i = 1; i < m_espacios.size(); ++i)
            if (m_espacios[i] == uri)
                return std::uint32_t(i);
    } else if (const auto it = m_numerosEspacios.find(std::string(uri)); it != m_numerosEspacios.end()) {
        return it->second;
    }
    const std::uint32_t n = std::uint32_t(m_espacios.size());
    m_espacios.emplace_back(uri);
    m_numerosEspacios.emplace(std::string(uri), n);
    return n;
}

Xml::Tramo Xml::guardaNombre(const char* s, std::uint32_t* espacio) {
    const std::string_view n(s);
    const size_t sep = n.find(kSeparador);
    *espacio = sep == std::string_view::npos ? 0 : numeroEspacio(n.substr(0, sep));
    const std::string_view local = sep == std::string_view::npos ? n : n.substr(sep + 1);
    return guarda(local.data(), local.size());
}

// An element's start or end that our reader gave already.
bool Xml::elementoSaltado() {
    if (m_saltaElementos <= 0)
        return false;
    --m_saltaElementos;
    return true;
}

// A text that our reader gave already.
bool Xml::saltado() {
    if (m_saltaHasta <= 0)
        return false;
    if (XML_GetCurrentByteIndex(m_parser) < m_saltaHasta)
        return true;
    m_saltaHasta = 0;
    return false;
}

// No exception may cross the parser's C frames: a handler that fails keeps
// what failed and aborts the parse, and rellena() throws it.
void Xml::para(bool abortar) {
    if (abortar || !m_parado)
        XML_StopParser(m_parser, abortar ? XML_FALSE : XML_TRUE);
    m_parado = true;
}

void Xml::token(Token t) {
    m_tokens.push_back(t);
    if (m_tokens.size() >= kLote && !m_parado)
        para(false);
}

void Xml::inicio(void* yo, const char* nombre, const char** atributos) {
    Xml& x = *static_cast<Xml*>(yo);
    if (x.m_fallo || x.elementoSaltado())
        return;
    try {
        Token t{Clase::Inicio, {}, std::uint32_t(x.m_atributos.size()), 0};
        t.nombre = x.guardaNombre(nombre, &t.espacio);
        for (const char** a = atributos; a[0]; a += 2) {
            Atributo at;
            at.nombre = x.guardaNombre(a[0], &at.espacio);
            at.valor = x.guarda(a[1], std::strlen(a[1]));
            x.m_atributos.push_back(at);
            ++t.atributos;
        }
        x.token(t);
    } catch (...) {
        x.m_fallo = std::current_exception();
        x.para(true);
    }
}

void Xml::fin(void* yo, const char* nombre) {
    Xml& x = *static_cast<Xml*>(yo);
    if (x.m_fallo || x.elementoSaltado())
        return;
    try {
        Token t{Clase::Fin};
        t.nombre = x.guardaNombre(nombre, &t.espacio);
        x.token(t);
    } catch (...) {
        x.m_fallo = std::current_exception();
        x.para(true);
    }
}

void Xml::caracteres(void* yo, const char* s, int largo) {
    Xml& x = *static_cast<Xml*>(yo);
    if (x.m_fallo || largo <= 0 || x.saltado())
        return;
    try {
        // The parser hands one text over in pieces (at each line, at each
        // reference): the pieces of one batch make one token.
        if (!x.m_tokens.empty() && x.m_tokens.back().clase == Clase::Texto &&
            x.m_tokens.back().nombre.desde + x.m_tokens.back().nombre.largo == x.m_bytes.size()) {
            x.m_bytes.append(s, size_t(largo));
            x.m_tokens.back().nombre.largo += std::uint32_t(largo);
            return;
        }
        x.token({Clase::Texto, x.guarda(s, size_t(largo))});
    } catch (...) {
        x.m_fallo = std::current_exception();
        x.para(true);
    }
}

void Xml::dtd(void* yo, const char*, const char*, const char*, int) {
    Xml& x = *static_cast<Xml*>(yo);
    x.m_dtd = true;
    x.para(true);
}

void Xml::noEsXml() const {
    throw libroDanado(QStringLiteral("la parte %1 no es XML válido, línea %2")
                          .arg(m_parte)
                          .arg(qulonglong(XML_GetCurrentLineNumber(m_parser))));
}

// The next batch of tokens; false when the part has none left.
bool Xml::rellena() {
    m_tokens.clear();
    m_atributos.clear();
    m_bytes.clear();
    m_siguiente = 0;
    if (m_propio) {
        leePropio();
        if (!m_tokens.empty())
            return true;
    }
    while (m_tokens.empty() && !m_acabado) {
        m_parado = false;
        XML_Status s;
        if (m_suspendido) {
            s = XML_ResumeParser(m_parser);
        } else {
            // The next piece straight into the parser's buffer.
            void* b = XML_GetBuffer(m_parser, int(kTrozo));
            if (!b)
                throw std::bad_alloc();
            const qsizetype n = m_fuente(static_cast<char*>(b), kTrozo);
            m_final = n == 0;
            s = XML_ParseBuffer(m_parser, int(n), m_final ? XML_TRUE : XML_FALSE);
        }
        m_suspendido = s == XML_STATUS_SUSPENDED;
        if (m_fallo)
            std::rethrow_exception(m_fallo);
        if (m_dtd)
            throw libroDanado(QStringLiteral("la parte %1 declara una DTD, que ningún libro declara").arg(m_parte));
        if (s == XML_STATUS_ERROR)
            noEsXml();
        m_acabado = s == XML_STATUS_OK && m_final;
    }
    return !m_tokens.empty();
}

bool Xml::siguiente() {
    if (m_siguiente >= m_tokens.size() && !rellena()) {
        m_actual = nullptr;
        return false;
    }
    m_actual = &m_tokens[m_siguiente++];
    if (m_actual->clase == Clase::Inicio && ++m_nivel > kMaxAnidamiento)
        throw libroDanado(QStringLiteral("la parte %1 anida más de %2 elementos").arg(m_parte).arg(kMaxAnidamiento));
    if (m_actual->clase == Clase::Fin)
        --m_nivel;
    return true;
}

std::string_view Xml::nombre() const {
    return m_actual && m_actual->clase != Clase::Texto ? de(m_actual->nombre) : std::string_view();
}

std::string_view Xml::espacio() const {
    return m_actual && m_actual->clase != Clase::Texto ? std::string_view(m_espacios[m_actual->espacio])
                                                       : std::string_view();
}

std::string_view Xml::texto() const { return esTexto() ? de(m_actual->nombre) : std::string_view(); }

const Xml::Atributo* Xml::buscaAtributo(std::string_view nombreLocal, std::string_view ns) const {
    if (!esInicio())
        return nullptr;
    for (std::uint32_t i = 0; i < m_actual->atributos; ++i) {
        const Atributo& a = m_atributos[m_actual->primerAtributo + i];
        if (de(a.nombre) == nombreLocal && m_espacios[a.espacio] == ns)
            return &a;
    }
    return nullptr;
}

std::string_view Xml::atributo(std::string_view nombreLocal, std::string_view ns) const {
    const Atributo* a = buscaAtributo(nombreLocal, ns);
    return a ? de(a->valor) : std::string_view();
}

bool Xml::tieneAtributo(std::string_view nombreLocal, std::string_view ns) const {
    return buscaAtributo(nombreLocal, ns) != nullptr;
}


// Our own reader.

namespace {

// The bytes our reader knows: a name's first and other characters (ASCII
// only), the blanks between a tag's parts (a carriage return, which XML
// turns into a line feed, is left to expat), and those a text holds as
// they are.
constexpr unsigned char kInicioNombre = 1, kNombre = 2, kBlanco = 4, kLlano = 8, kValor = 16;

constexpr std::array<unsigned char, 256> clases() {
    std::array<unsigned char, 256> c{};
    for (int i = 0x20; i < 0x7f; ++i)
        c[size_t(i)] = kLlano;
    c[size_t('<')] = c[size_t('&')] = c[size_t(']')] = 0;
    c[size_t('\t')] = c[size_t('\n')] = kLlano | kBlanco;
    c[size_t(' ')] |= kBlanco;
    for (int i = 'a'; i <= 'z'; ++i)
        c[size_t(i)] |= kInicioNombre | kNombre;
    for (int i = 'A'; i <= 'Z'; ++i)
        c[size_t(i)] |= kInicioNombre | kNombre;
    c[size_t('_')] |= kInicioNombre | kNombre;
    for (int i = '0'; i <= '9'; ++i)
        c[size_t(i)] |= kNombre;
    c[size_t('.')] |= kNombre;
    c[size_t('-')] |= kNombre;
    // Taken as they are in an attribute's value: its blanks become spaces.
    for (int i = 0x20; i < 0x7f; ++i)
        c[size_t(i)] |= kValor;
    c[size_t('<')] &= ~kValor;
    c[size_t('&')] &= ~kValor;
    c[size_t('"')] &= ~kValor;
    c[size_t('\'')] &= ~kValor;
    return c;
}
constexpr std::array<unsigned char, 256> kClases = clases();

inline bool es(char c, unsigned char clase) { return kClases[static_cast<unsigned char>(c)] & clase; }

// What one piece of markup or text may take before expat is left to read
// it: our reader holds a piece whole.
constexpr size_t kMaxPieza = 1024 * 1024;
// Attributes of one element our reader takes (each checked against the
// others).
constexpr size_t kMaxAtributosPropios = 32;

constexpr std::string_view kEspacioXml = "http://www.w3.org/XML/1998/namespace";
constexpr std::string_view kEspacioXmlns = "http://www.w3.org/2000/xmlns/";

// A prefix beginning with "xml", any case: reserved, left to expat.
bool prefijoReservado(std::string_view p) {
    return p.size() >= 3 && (p[0] | 0x20) == 'x' && (p[1] | 0x20) == 'm' && (p[2] | 0x20) == 'l';
}

void anadeUtf8(std::string& d, std::uint32_t c) {
    if (c < 0x80) {
        d += char(c);
    } else if (c < 0x800) {
        d += char(0xc0 | (c >> 6));
        d += char(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        d += char(0xe0 | (c >> 12));
        d += char(0x80 | ((c >> 6) & 0x3f));
        d += char(0x80 | (c & 0x3f));
    } else {
        d += char(0xf0 | (c >> 18));
        d += char(0x80 | ((c >> 12) & 0x3f));
        d += char(0x80 | ((c >> 6) & 0x3f));
        d += char(0x80 | (c & 0x3f));
    }
}

}  // namespace

enum class Xml::Paso : std::uint8_t {
    Hecho,  // a piece taken
    Falta,  // the piece goes on past what has been read
    Otro,   // left to expat
};

struct Xml::Propio {
    std::string entrada;  // read and not yet taken, from `pos`
    size_t pos = 0;
    long long base = 0;  // the part's byte at entrada[0]
    bool fuenteAcabada = false;
    enum class Fase : std::uint8_t { Inicio, Prologo, Dentro, Despues } fase = Fase::Inicio;
    // The open elements, innermost last: their names as written and as
    // given, in `nombres`, and the namespace bindings before them.
    struct Abierto {
        size_t escrito, largoEscrito, local;  // the local name's start in what is written
        std::uint32_t espacio;
        size_t enlaces;
    };
    std::vector<Abierto> abiertos;
    std::string nombres;
    struct Enlace {
        std::string prefijo;
        std::uint32_t espacio;  // 0: the default namespace taken away
    };
    std::vector<Enlace> enlaces;  // in force, innermost last
    // The attributes of the tag being read, as written; their values in
    // `valores`.
    struct Crudo {
        size_t nombre, largo, dosPuntos, valor, largoValor;
    };
    std::vector<Crudo> crudos;
    std::string valores;
    // Its names as given (a namespace and a local name), for each of them
    // the attribute as written; kept from tag to tag.
    struct Dado {
        std::uint32_t espacio;
        std::string_view local;
    };
    std::array<Dado, kMaxAtributosPropios> dados;
    std::array<size_t, kMaxAtributosPropios> deCrudo;

    size_t quedan() const { return entrada.size() - pos; }
    std::string_view tramo(size_t desde, size_t largo) const { return std::string_view(entrada).substr(desde, largo); }
    // The namespace a prefix is bound to; null when none ("" is the default).
    const std::uint32_t* espacio(std::string_view prefijo) const {
        for (size_t i = enlaces.size(); i-- > 0;)
            if (enlaces[i].prefijo == prefijo)
                return &enlaces[i].espacio;
        return nullptr;
    }
};

bool Xml::masEntrada() {
    Propio& p = *m_propio;
    if (p.pos > 0) {
        p.entrada.erase(0, p.pos);
        p.base += (long long)p.pos;
        p.pos = 0;
    }
    const size_t antes = p.entrada.size();
    p.entrada.resize(antes + size_t(kTrozo));
    const qsizetype n = m_fuente(p.entrada.data() + antes, kTrozo);
    p.entrada.resize(antes + size_t(std::max<qsizetype>(n, 0)));
    if (n <= 0)
        p.fuenteAcabada = true;
    return n > 0;
}

void Xml::pasaAExpat() {
    m_saltaHasta = m_propio->base + (long long)m_propio->pos;
    m_saltaElementos = m_elementosDados;
    m_propio.reset();
    m_fuente = m_abre();
}

void Xml::leePropio() {
    while (m_tokens.size() < kLote && m_bytes.size() < kMaxPieza && !m_acabado) {
        Paso paso = construccion();
        if (paso == Paso::Hecho)
            continue;
        if (paso == Paso::Falta && !m_propio->fuenteAcabada && m_propio->quedan() <= kMaxPieza) {
            masEntrada();
            continue;
        }
        pasaAExpat();
        return;
    }
}

Xml::Paso Xml::construccion() {
    Propio& p = *m_propio;
    const std::string& e = p.entrada;
    switch (p.fase) {
    case Propio::Fase::Inicio:
        return prologo();
    case Propio::Fase::Prologo:
    case Propio::Fase::Despues: {
        while (p.pos < e.size() && es(e[p.pos], kBlanco))
            ++p.pos;
        if (p.pos >= e.size()) {
            if (p.fuenteAcabada && p.fase == Propio::Fase::Despues) {
                m_acabado = true;
                return Paso::Hecho;
            }
            return Paso::Falta;
        }
        if (p.fase == Propio::Fase::Despues || e[p.pos] != '<')
            return Paso::Otro;
        if (p.quedan() < 2)
            return Paso::Falta;
        return es(e[p.pos + 1], kInicioNombre) ? etiqueta() : Paso::Otro;
    }
    case Propio::Fase::Dentro:
        break;
    }
    if (p.pos >= e.size())
        return Paso::Falta;
    if (e[p.pos] != '<')
        return caracteresPropios();
    if (p.quedan() < 2)
        return Paso::Falta;
    if (e[p.pos + 1] == '/')
        return cierre();
    return es(e[p.pos + 1], kInicioNombre) ? etiqueta() : Paso::Otro;
}

// The byte order mark and the XML declaration, when they are the plain
// ones: version 1.0, UTF-8, standalone or not.
Xml::Paso Xml::prologo() {
    Propio& p = *m_propio;
    const std::string& e = p.entrada;
    if (e.size() < 6 && !p.fuenteAcabada)
        return Paso::Falta;
    if (e.compare(0, 3, "\xEF\xBB\xBF") == 0)
        p.pos = 3;
    if (e.compare(p.pos, 5, "<?xml") == 0) {
        constexpr size_t kMaxDeclaracion = 256;
        const size_t fin = e.find("?>", p.pos);
        if (fin == std::string::npos || fin - p.pos > kMaxDeclaracion)
            return fin == std::string::npos && p.quedan() < kMaxDeclaracion && !p.fuenteAcabada ? Paso::Falta
                                                                                              : Paso::Otro;
        const std::string_view d = std::string_view(e).substr(p.pos + 5, fin - p.pos - 5);
        size_t i = 0;
        auto blancos = [&] {
            const size_t antes = i;
            while (i < d.size() && es(d[i], kBlanco))
                ++i;
            return i > antes;
        };
        // ` name = "value"` with one of the values given.
        auto pseudo = [&](std::string_view nombre, std::initializer_list<std::string_view> valores) {
            const size_t antes = i;
            if (!blancos() || d.substr(i, nombre.size()) != nombre) {
                i = antes;
                return false;
            }
            i += nombre.size();
            blancos();
            if (i >= d.size() || d[i] != '=') {
                i = antes;
                return false;
            }
            ++i;
            blancos();
            if (i >= d.size() || (d[i] != '"' && d[i] != '\'')) {
                i = antes;
                return false;
            }
            const char q = d[i++];
            for (const std::string_view v : valores)
                if (d.substr(i, v.size()) == v && i + v.size() < d.size() && d[i + v.size()] == q) {
                    i += v.size() + 1;
                    return true;
                }
            i = antes;
            return false;
        };
        if (!pseudo("version", {"1.0"}))
            return Paso::Otro;
        pseudo("encoding", {"UTF-8", "utf-8"});
        pseudo("standalone", {"yes", "no"});
        blancos();
        if (i != d.size())
            return Paso::Otro;
        p.pos = fin + 2;
    } else if (p.pos < e.size() && e[p.pos] != '<' && !es(e[p.pos], kBlanco)) {
        return Paso::Otro;  // another encoding, or no XML
    }
    p.fase = Propio::Fase::Prologo;
    return Paso::Hecho;
}

// A name at entrada[i] (its first character known to be one), at most one
// colon inside it; i past it.
Xml::Paso Xml::nombreXml(size_t& i, size_t* dosPuntos) {
    const std::string& e = m_propio->entrada;
    const size_t inicio = i;
    *dosPuntos = std::string::npos;
    for (++i; i < e.size(); ++i) {
        if (es(e[i], kNombre))
            continue;
        if (e[i] != ':')
            break;
        if (*dosPuntos != std::string::npos || i + 1 >= e.size() || !es(e[i + 1], kInicioNombre))
            return i + 1 >= e.size() ? Paso::Falta : Paso::Otro;
        *dosPuntos = i - inicio;
    }
    if (i >= e.size())
        return Paso::Falta;
    return static_cast<unsigned char>(e[i]) >= 0x80 ? Paso::Otro : Paso::Hecho;
}

// A reference at entrada[i] into `destino`: one of the five named, or a
// character by its number.
Xml::Paso Xml::referencia(size_t& i, std::string& destino) {
    const std::string& e = m_propio->entrada;
    constexpr size_t kMaxReferencia = 12;
    const size_t hasta = std::min(e.size(), i + 1 + kMaxReferencia);
    const void* puntoYComa = std::memchr(e.data() + i + 1, ';', hasta - (i + 1));
    if (!puntoYComa)
        return hasta == e.size() ? Paso::Falta : Paso::Otro;
    const size_t fin = size_t(static_cast<const char*>(puntoYComa) - e.data());
    const std::string_view r = std::string_view(e).substr(i + 1, fin - i - 1);
    if (r == "lt")
        destino += '<';
    else if (r == "gt")
        destino += '>';
    else if (r == "amp")
        destino += '&';
    else if (r == "quot")
        destino += '"';
    else if (r == "apos")
        destino += '\'';
    else if (r.size() >= 2 && r[0] == '#') {
        const bool hex = r[1] == 'x';
        const std::string_view cifras = r.substr(hex ? 2 : 1);
        if (cifras.empty() || cifras.size() > 7)
            return Paso::Otro;
        std::uint32_t c = 0;
        for (const char d : cifras) {
            int v = -1;
            if (d >= '0' && d <= '9')
                v = d - '0';
            else if (hex && (d | 0x20) >= 'a' && (d | 0x20) <= 'f')
                v = (d | 0x20) - 'a' + 10;
            if (v < 0)
                return Paso::Otro;
            c = c * (hex ? 16 : 10) + std::uint32_t(v);
        }
        // A character XML allows; a carriage return left to expat.
        if (!(c == 0x9 || c == 0xa || (c >= 0x20 && c <= 0xd7ff) || (c >= 0xe000 && c <= 0xfffd) ||
              (c >= 0x10000 && c <= 0x10ffff)))
            return Paso::Otro;
        anadeUtf8(destino, c);
    } else {
        return Paso::Otro;
    }
    i = fin + 1;
    return Paso::Hecho;
}

// A character of more than one byte at entrada[i], whole and one XML
// allows (no surrogate, no U+FFFE or U+FFFF), into `destino`.
Xml::Paso Xml::utf8(size_t& i, std::string& destino) {
    const std::string& e = m_propio->entrada;
    const auto b = [&](size_t k) { return static_cast<unsigned char>(e[i + k]); };
    const unsigned char c = b(0);
    size_t largo = 0;
    unsigned char bajo = 0x80, alto = 0xbf;  // the second byte's range
    if (c >= 0xc2 && c <= 0xdf) {
        largo = 2;
    } else if (c >= 0xe0 && c <= 0xef) {
        largo = 3;
        if (c == 0xe0)
            bajo = 0xa0;
        else if (c == 0xed)
            alto = 0x9f;
    } else if (c >= 0xf0 && c <= 0xf4) {
        largo = 4;
        if (c == 0xf0)
            bajo = 0x90;
        else if (c == 0xf4)
            alto = 0x8f;
    } else {
        return Paso::Otro;
    }
    if (i + largo > e.size())
        return Paso::Falta;
    if (b(1) < bajo || b(1) > alto)
        return Paso::Otro;
    for (size_t k = 2; k < largo; ++k)
        if (b(k) < 0x80 || b(k) > 0xbf)
            return Paso::Otro;
    if (c == 0xef && b(1) == 0xbf && b(2) >= 0xbe)
        return Paso::Otro;
    destino.append(e, i, largo);
    i += largo;
    return Paso::Hecho;
}

// Text up to the next tag, its references decoded: one text token.
Xml::Paso Xml::caracteresPropios() {
    Propio& p = *m_propio;
    const std::string& e = p.entrada;
    const size_t antes = m_bytes.size();
    const auto deja = [&](Paso paso) {
        m_bytes.resize(antes);
        return paso;
    };
    size_t i = p.pos;
    for (;;) {
        const size_t desde = i;
        while (i < e.size() && es(e[i], kLlano))
            ++i;
        m_bytes.append(e, desde, i - desde);
        if (i >= e.size())
            return deja(Paso::Falta);
        const char c = e[i];
        if (c == '<')
            break;
        Paso paso = Paso::Hecho;
        if (c == '&') {
            paso = referencia(i, m_bytes);
        } else if (c == ']') {
            // "]]>" ends a CDATA section, and no text holds it.
            if (i + 2 >= e.size())
                paso = Paso::Falta;
            else if (e[i + 1] == ']' && e[i + 2] == '>')
                paso = Paso::Otro;
            else
                m_bytes += e[i++];
        } else if (static_cast<unsigned char>(c) >= 0x80) {
            paso = utf8(i, m_bytes);
        } else {
            paso = Paso::Otro;
        }
        if (paso != Paso::Hecho)
            return deja(paso);
    }
    if (m_bytes.size() > antes)
        m_tokens.push_back({Clase::Texto, {std::uint32_t(antes), std::uint32_t(m_bytes.size() - antes)}});
    p.pos = i;
    return Paso::Hecho;
}

// The start tag nearly every element of a sheet has, read in one pass: a
// name and attributes with no prefix, no namespace declaration among them,
// values with nothing to decode, all of it in what has been read. False
// leaves the tag, with nothing taken, to the whole reading below.
bool Xml::etiquetaLlana() {
    Propio& p = *m_propio;
    const char* const e = p.entrada.data();
    const size_t n = p.entrada.size();
    const size_t nombreInicio = p.pos + 1;  // its first character known to be one a name begins with
    size_t i = nombreInicio + 1;
    while (i < n && es(e[i], kNombre))
        ++i;
    const std::string_view nombre(e + nombreInicio, i - nombreInicio);
    const size_t bytesAntes = m_bytes.size(), atributosAntes = m_atributos.size();
    const auto deja = [&] {
        m_bytes.resize(bytesAntes);
        m_atributos.resize(atributosAntes);
        return false;
    };
    const std::uint32_t* porDefecto = p.espacio({});
    Token t{Clase::Inicio, {}, std::uint32_t(atributosAntes), 0, porDefecto ? *porDefecto : 0};
    t.nombre = guarda(nombre.data(), nombre.size());
    bool vacio = false;
    for (;;) {
        bool blanco = false;
        while (i < n && es(e[i], kBlanco)) {
            ++i;
            blanco = true;
        }
        if (i >= n)
            return deja();
        if (e[i] == '>') {
            ++i;
            break;
        }
        if (e[i] == '/') {
            if (i + 1 >= n || e[i + 1] != '>')
                return deja();
            i += 2;
            vacio = true;
            break;
        }
        if (!blanco || !es(e[i], kInicioNombre) || t.atributos >= kMaxAtributosPropios)
            return deja();
        const size_t nombreAtributo = i;
        for (++i; i < n && es(e[i], kNombre); ++i) {
        }
        const std::string_view local(e + nombreAtributo, i - nombreAtributo);
        if (i + 1 >= n || e[i] != '=' || (e[i + 1] != '"' && e[i + 1] != '\'') || local == "xmlns")
            return deja();
        const char comilla = e[i + 1];
        i += 2;
        const size_t valor = i;
        while (i < n && es(e[i], kValor))
            ++i;
        if (i >= n || e[i] != comilla)
            return deja();
        for (std::uint32_t k = 0; k < t.atributos; ++k)
            if (de(m_atributos[atributosAntes + k].nombre) == local)
                return deja();  // written twice: expat says so
        Atributo at;
        at.nombre = guarda(local.data(), local.size());
        at.valor = guarda(e + valor, i - valor);
        m_atributos.push_back(at);
        ++t.atributos;
        ++i;
    }
    abreElemento(t, vacio, nombre, 0, p.enlaces.size(), i);
    return true;
}

// A start tag (or an empty element's), its namespaces bound and checked.
Xml::Paso Xml::etiqueta() {
    if (etiquetaLlana())
        return Paso::Hecho;
    Propio& p = *m_propio;
    const std::string& e = p.entrada;
    size_t i = p.pos + 1, dosPuntos = 0;
    if (const Paso paso = nombreXml(i, &dosPuntos); paso != Paso::Hecho)
        return paso;
    const size_t nombreInicio = p.pos + 1, nombreLargo = i - nombreInicio;
    p.crudos.clear();
    p.valores.clear();
    bool vacio = false;
    for (;;) {
        bool blanco = false;
        while (i < e.size() && es(e[i], kBlanco)) {
            ++i;
            blanco = true;
        }
        if (i >= e.size())
            return Paso::Falta;
        if (e[i] == '>') {
            ++i;
            break;
        }
        if (e[i] == '/') {
            if (i + 1 >= e.size())
                return Paso::Falta;
            if (e[i + 1] != '>')
                return Paso::Otro;
            i += 2;
            vacio = true;
            break;
        }
        if (!blanco || !es(e[i], kInicioNombre) || p.crudos.size() >= kMaxAtributosPropios)
            return Paso::Otro;
        Propio::Crudo a{i, 0, 0, p.valores.size(), 0};
        if (const Paso paso = nombreXml(i, &a.dosPuntos); paso != Paso::Hecho)
            return paso;
        a.largo = i - a.nombre;
        while (i < e.size() && es(e[i], kBlanco))
            ++i;
        if (i >= e.size())
            return Paso::Falta;
        if (e[i++] != '=')
            return Paso::Otro;
        while (i < e.size() && es(e[i], kBlanco))
            ++i;
        if (i >= e.size())
            return Paso::Falta;
        const char comilla = e[i++];
        if (comilla != '"' && comilla != '\'')
            return Paso::Otro;
        for (;;) {
            const size_t desde = i;
            while (i < e.size() && es(e[i], kValor))
                ++i;
            p.valores.append(e, desde, i - desde);
            if (i >= e.size())
                return Paso::Falta;
            const char c = e[i];
            if (c == comilla) {
                ++i;
                break;
            }
            Paso paso = Paso::Hecho;
            if (c == '\t' || c == '\n') {
                p.valores += ' ';  // a value's blanks are spaces
                ++i;
            } else if (c == '"' || c == '\'') {
                p.valores += c;  // the other quote
                ++i;
            } else if (c == '&') {
                paso = referencia(i, p.valores);
            } else if (static_cast<unsigned char>(c) >= 0x80) {
                paso = utf8(i, p.valores);
            } else {
                paso = Paso::Otro;  // '<', a carriage return, a control character
            }
            if (paso != Paso::Hecho)
                return paso;
        }
        a.largoValor = p.valores.size() - a.valor;
        p.crudos.push_back(a);
    }

    // The tag is whole: its namespace declarations first, which hold for
    // the element and its attributes wherever they are written.
    const std::string_view nombre = p.tramo(nombreInicio, nombreLargo);
    const size_t enlacesAntes = p.enlaces.size();
    for (size_t k = 0; k < p.crudos.size(); ++k) {
        const Propio::Crudo& a = p.crudos[k];
        const std::string_view n = p.tramo(a.nombre, a.largo);
        for (size_t j = 0; j < k; ++j)
            if (p.tramo(p.crudos[j].nombre, p.crudos[j].largo) == n)
                return Paso::Otro;  // written twice
        const std::string_view v = std::string_view(p.valores).substr(a.valor, a.largoValor);
        const bool porDefecto = n == "xmlns";
        if (!porDefecto && (a.dosPuntos == std::string::npos || n.substr(0, a.dosPuntos) != "xmlns"))
            continue;
        const std::string_view prefijo = porDefecto ? std::string_view() : n.substr(a.dosPuntos + 1);
        if (v == kEspacioXml || v == kEspacioXmlns || prefijoReservado(prefijo) || (!porDefecto && v.empty()))
            return Paso::Otro;
        p.enlaces.push_back({std::string(prefijo), numeroEspacio(v)});
    }
    using Dado = Propio::Dado;
    const auto resuelve = [&](std::string_view escrito, size_t dp, bool elemento, Dado* d) {
        if (dp == std::string::npos) {
            const std::uint32_t* e = elemento ? p.espacio({}) : nullptr;
            *d = {e ? *e : 0, escrito};
            return true;
        }
        const std::string_view prefijo = escrito.substr(0, dp);
        d->local = escrito.substr(dp + 1);
        if (prefijo == "xml" && !elemento) {
            d->espacio = numeroEspacio(kEspacioXml);
            return true;
        }
        const std::uint32_t* e = prefijoReservado(prefijo) ? nullptr : p.espacio(prefijo);
        if (!e || *e == 0)
            return false;  // unbound: left to expat to say
        d->espacio = *e;
        return true;
    };
    Dado elemento;
    if (!resuelve(nombre, dosPuntos, true, &elemento))
        return Paso::Otro;
    std::array<Dado, kMaxAtributosPropios>& dados = p.dados;
    std::array<size_t, kMaxAtributosPropios>& deCrudo = p.deCrudo;
    size_t atributos = 0;
    for (size_t k = 0; k < p.crudos.size(); ++k) {
        const Propio::Crudo& a = p.crudos[k];
        const std::string_view n = p.tramo(a.nombre, a.largo);
        if (n == "xmlns" || (a.dosPuntos != std::string::npos && n.substr(0, a.dosPuntos) == "xmlns"))
            continue;
        Dado d;
        if (!resuelve(n, a.dosPuntos, false, &d))
            return Paso::Otro;
        for (size_t j = 0; j < atributos; ++j)
            if (dados[j].espacio == d.espacio && dados[j].local == d.local)
                return Paso::Otro;  // the same attribute under two prefixes
        dados[atributos] = d;
        deCrudo[atributos++] = k;
    }

    Token t{Clase::Inicio, {}, std::uint32_t(m_atributos.size()), std::uint32_t(atributos), elemento.espacio};
    t.nombre = guarda(elemento.local.data(), elemento.local.size());
    for (size_t j = 0; j < atributos; ++j) {
        const Propio::Crudo& a = p.crudos[deCrudo[j]];
        Atributo at;
        at.nombre = guarda(dados[j].local.data(), dados[j].local.size());
        at.valor = guarda(p.valores.data() + a.valor, a.largoValor);
        at.espacio = dados[j].espacio;
        m_atributos.push_back(at);
    }
    abreElemento(t, vacio, nombre, dosPuntos == std::string::npos ? 0 : dosPuntos + 1, enlacesAntes, i);
    return Paso::Hecho;
}

// The start `t` taken, its tag read up to `pos`: the element open (the
// name as written, its local name from `local`, the bindings before its
// own), or ended at once when empty.
void Xml::abreElemento(const Token& t, bool vacio, std::string_view escrito, size_t local, size_t enlacesAntes,
                       size_t pos) {
    Propio& p = *m_propio;
    m_tokens.push_back(t);
    ++m_elementosDados;
    if (p.fase == Propio::Fase::Prologo)
        p.fase = Propio::Fase::Dentro;
    if (vacio) {
        m_tokens.push_back({Clase::Fin, t.nombre, 0, 0, t.espacio});
        ++m_elementosDados;
        p.enlaces.resize(enlacesAntes);
        if (p.abiertos.empty())
            p.fase = Propio::Fase::Despues;
    } else {
        p.abiertos.push_back({p.nombres.size(), escrito.size(), local, t.espacio, enlacesAntes});
        p.nombres.append(escrito);
    }
    p.pos = pos;
}

// The open element ended, its end tag read up to `pos`.
void Xml::cierraElemento(size_t pos) {
    Propio& p = *m_propio;
    const Propio::Abierto ab = p.abiertos.back();
    m_tokens.push_back({Clase::Fin, guarda(p.nombres.data() + ab.escrito + ab.local, ab.largoEscrito - ab.local), 0,
                        0, ab.espacio});
    ++m_elementosDados;
    p.abiertos.pop_back();
    p.nombres.resize(ab.escrito);
    p.enlaces.resize(ab.enlaces);
    if (p.abiertos.empty())
        p.fase = Propio::Fase::Despues;
    p.pos = pos;
}

// An end tag, of the element open.
Xml::Paso Xml::cierre() {
    Propio& p = *m_propio;
    const std::string& e = p.entrada;
    // The usual one first: the open element's name as it was written, then
    // '>' at once.
    if (!p.abiertos.empty()) {
        const Propio::Abierto& ab = p.abiertos.back();
        const size_t fin = p.pos + 2 + ab.largoEscrito;
        if (fin < e.size() && e[fin] == '>' &&
            std::memcmp(e.data() + p.pos + 2, p.nombres.data() + ab.escrito, ab.largoEscrito) == 0) {
            cierraElemento(fin + 1);
            return Paso::Hecho;
        }
    }
    size_t i = p.pos + 2, dosPuntos = 0;
    if (i >= e.size())
        return Paso::Falta;
    if (!es(e[i], kInicioNombre))
        return Paso::Otro;
    if (const Paso paso = nombreXml(i, &dosPuntos); paso != Paso::Hecho)
        return paso;
    const std::string_view nombre = p.tramo(p.pos + 2, i - p.pos - 2);
    while (i < e.size() && es(e[i], kBlanco))
        ++i;
    if (i >= e.size())
        return Paso::Falta;
    if (e[i] != '>' || p.abiertos.empty())
        return Paso::Otro;
    const Propio::Abierto& ab = p.abiertos.back();
    if (std::string_view(p.nombres).substr(ab.escrito, ab.largoEscrito) != nombre)
        return Paso::Otro;
    cierraElemento(i + 1);
    return Paso::Hecho;
}

}  // namespace hoja
