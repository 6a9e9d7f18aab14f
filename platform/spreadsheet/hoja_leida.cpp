#include "platform/spreadsheet/lectura.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace hoja::lectura {

void Hoja::pon(long long fila, long long col, const Celda& valor, long long columnas, long long filas) {
    if (valor.vacia() || columnas < 1 || filas < 1)
        return;
    if (fila < 0 || col < 0 || fila + filas > kMaxFilasLibro)
        throw libroGrande(QStringLiteral("su primera hoja pasa de %1 filas").arg(cifra(kMaxFilasLibro)));
    if (col + columnas > kMaxColumnasLibro)
        throw libroGrande(QStringLiteral("su primera hoja pasa de %1 columnas").arg(cifra(kMaxColumnasLibro)));
    if (columnas * filas > kMaxCeldasLibro - qint64(m_celdas.size()))
        throw libroGrande(QStringLiteral("su primera hoja pasa de %1 celdas").arg(cifra(kMaxCeldasLibro)));
    if (valor.esTexto())
        cuentaTexto(valor.texto().size());  // a repeated value shares one text
    for (long long f = fila; f < fila + filas; ++f)
        for (long long c = col; c < col + columnas; ++c)
            m_celdas.push_back({int(f), int(c), valor});
}

void Hoja::cuentaTexto(qint64 caracteres) {
    m_texto += caracteres;
    limitaTextoLibro(m_texto);
}

void limitaTextoLibro(qint64 caracteres) {
    if (caracteres > kMaxTextoLibro)
        throw libroGrande(QStringLiteral("sus textos pasan de %1 caracteres").arg(cifra(kMaxTextoLibro)));
}

qint64 caracteresDe(const std::vector<QString>& textos) {
    qint64 n = 0;
    for (const QString& t : textos)
        n += t.size();
    return n;
}

void Hoja::ponCompartido(int fila, int col, qlonglong texto) {
    pon(fila, col, Celda(QString()));
    m_compartidos.push_back({m_celdas.size() - 1, texto});
}

void Hoja::resuelveCompartidos(const std::vector<QString>& textos, const QString& parte) {
    for (const auto& [entrada, texto] : m_compartidos) {
        Entrada& e = m_celdas[entrada];
        if (texto < 0 || size_t(texto) >= textos.size())
            throw libroDanado(
                QStringLiteral("la celda %1 de %2 nombra un texto que no existe").arg(nombreCelda(e.fila, e.col), parte));
        e.valor = textos[size_t(texto)];
    }
    m_compartidos.clear();
}

std::vector<Fila> Hoja::filas() const {
    std::vector<int> largo;
    for (const Entrada& e : m_celdas) {
        if (size_t(e.fila) >= largo.size())
            largo.resize(size_t(e.fila) + 1, 0);
        largo[size_t(e.fila)] = std::max(largo[size_t(e.fila)], e.col + 1);
    }
    long long huecos = 0;
    for (int l : largo)
        huecos += l;
    if (huecos > kMaxHuecosLibro)
        throw libroGrande(QStringLiteral("sus filas, hasta su última celda, pasan de %1 celdas")
                              .arg(cifra(kMaxHuecosLibro)));
    std::vector<Fila> r(largo.size());
    for (size_t f = 0; f < largo.size(); ++f)
        r[f].resize(size_t(largo[f]));
    for (const Entrada& e : m_celdas)
        r[size_t(e.fila)][size_t(e.col)] = e.valor;
    return r;
}

QString nombreCelda(int fila, int col) {
    QString letras;
    for (int c = col + 1; c > 0; c = (c - 1) / 26)
        letras.prepend(QChar(u'A' + (c - 1) % 26));
    return letras + QString::number(fila + 1);
}

QString textoDia(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

namespace {

// What a custom number format shows, read outside its quoted texts,
// escaped characters and bracketed parts ("[Red]", "[$-C0A]"), except the
// elapsed time ones ("[h]", "[mm]", "[ss]").
struct CodigosFormato {
    bool dia = false, mes = false, hora = false;
};

CodigosFormato codigosFormato(const QString& codigo) {
    CodigosFormato r;
    for (qsizetype i = 0; i < codigo.size(); ++i) {
        const QChar c = codigo[i].toLower();
        if (c == u'"') {
            const qsizetype fin = codigo.indexOf(u'"', i + 1);
            i = fin < 0 ? codigo.size() : fin;
        } else if (c == u'[') {
            const qsizetype fin = codigo.indexOf(u']', i + 1);
            const QString dentro = codigo.mid(i + 1, fin < 0 ? -1 : fin - i - 1).toLower();
            if (!dentro.isEmpty() && (dentro.count(dentro[0]) == dentro.size()) &&
                (dentro[0] == u'h' || dentro[0] == u'm' || dentro[0] == u's'))
                r.hora = true;
            i = fin < 0 ? codigo.size() : fin;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i;  // the next character is shown as it is (or fills)
        } else if (c == u'd' || c == u'y') {
            r.dia = true;
        } else if (c == u'm') {
            r.mes = true;
        } else if (c == u'h' || c == u's') {
            r.hora = true;
        }
    }
    return r;
}

}  // namespace

bool esFormatoFecha(int id, const QString& codigo) {
    if ((id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 36) || (id >= 50 && id <= 58))
        return true;
    if (id < 164 || codigo.isEmpty())
        return false;
    const CodigosFormato c = codigosFormato(codigo);
    return c.dia || (c.mes && !c.hora);
}

bool esFormatoHora(int id, const QString& codigo) {
    if ((id >= 18 && id <= 21) || (id >= 45 && id <= 47))
        return true;
    if (id < 164 || codigo.isEmpty())
        return false;
    const CodigosFormato c = codigosFormato(codigo);
    return c.hora && !c.dia && !esFormatoFecha(id, codigo);
}

QString textoFecha(double serie, bool desde1904) {
    if (!std::isfinite(serie) || serie < 0 || serie >= 2958466)
        return QString();
    const QDate cero = desde1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
    return textoDia(cero.addDays(qint64(std::floor(serie))));
}

namespace {

[[noreturn]] void celdaDemasiadoLarga() {
    throw libroGrande(QStringLiteral("una celda pasa de %1 caracteres").arg(cifra(kMaxTextoCelda)));
}

}  // namespace

void limitaTexto(const QString& t) {
    if (t.size() > kMaxTextoCelda)
        celdaDemasiadoLarga();
}

// The same bound on a text still in UTF-8, as it grows: a character takes
// at most three bytes for each of its UTF-16 units.
void limitaBytes(const std::string& t) {
    if (t.size() > 3 * size_t(kMaxTextoCelda))
        celdaDemasiadoLarga();
}

QString texto(std::string_view v) { return QString::fromUtf8(v.data(), qsizetype(v.size())); }
QByteArrayView bytes(std::string_view v) { return QByteArrayView(v.data(), qsizetype(v.size())); }

namespace {

bool esCifra(char c) { return c >= '0' && c <= '9'; }

// Past the digits from `i`; whether there was one.
bool cifras(std::string_view v, size_t& i) {
    const size_t desde = i;
    while (i < v.size() && esCifra(v[i]))
        ++i;
    return i > desde;
}

// Whether `v` is -d[.d][(e|E)[+|-]d]; `ceros`, whether its mantissa is all
// zeros (the only texts whose value is rightly zero).
bool llano(std::string_view v, bool* ceros) {
    size_t i = !v.empty() && v[0] == '-' ? 1 : 0;
    if (!cifras(v, i) || (i < v.size() && v[i] == '.' && !cifras(v, ++i)))
        return false;
    *ceros = v.substr(0, i).find_first_not_of("-0.") == std::string_view::npos;
    if (i < v.size() && (v[i] == 'e' || v[i] == 'E')) {
        ++i;
        if (i < v.size() && (v[i] == '+' || v[i] == '-'))
            ++i;
        if (!cifras(v, i))
            return false;
    }
    return i == v.size();
}

}  // namespace

double numero(std::string_view v, bool* ok) {
    // Short enough that Qt's reader (exact up to 772 digits) and
    // from_chars, both correctly rounded, give the same double.
    constexpr size_t kMaxLlano = 64;
    bool ceros = false;
    if (v.size() <= kMaxLlano && llano(v, &ceros)) {
        double n = 0;
        const auto [fin, error] = std::from_chars(v.data(), v.data() + v.size(), n);
        // Zero only when it is written so; an underflow, a subnormal and
        // an overflow are Qt's to judge.
        if (error == std::errc() && fin == v.data() + v.size() &&
            (std::fpclassify(n) == FP_NORMAL || (n == 0 && ceros))) {
            *ok = true;
            return n;
        }
    }
    return bytes(v).toDouble(ok);
}

qlonglong entero(std::string_view v, bool* ok) {
    // A cell's style is mostly not given: no number, as Qt says too.
    if (v.empty()) {
        *ok = false;
        return 0;
    }
    // Up to 18 digits, no sign: no overflow is possible.
    constexpr size_t kMaxCifras = 18;
    if (v.size() <= kMaxCifras && std::all_of(v.begin(), v.end(), esCifra)) {
        qlonglong n = 0;
        for (const char c : v)
            n = n * 10 + (c - '0');
        *ok = true;
        return n;
    }
    return bytes(v).toLongLong(ok);
}

void salta(Xml& x) {
    const int nivel = x.nivel();
    while (x.siguiente() && x.nivel() >= nivel) {
    }
}

void anadeTextoDe(Xml& x, std::string& t) {
    const int nivel = x.nivel();
    while (x.siguiente() && x.nivel() >= nivel)
        if (x.esTexto()) {
            t.append(x.texto());
            limitaBytes(t);
        }
}

}  // namespace hoja::lectura
