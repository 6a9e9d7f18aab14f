#include "platform/vb/formato.h"

#include "platform/vb/decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace vb {

using detalle::Decimal;
using detalle::Redondeo;

namespace {

// ---- numbers ---------------------------------------------------------------

enum class Tipo { Cero, Almohadilla, Punto, Coma, Porcentaje, Literal };

struct Pieza {
    Tipo tipo;
    QString texto;  // for literals
};

QStringList secciones(const QString& patron) {
    QStringList r;
    QString actual;
    bool enComillas = false;
    for (qsizetype i = 0; i < patron.size(); ++i) {
        const QChar c = patron.at(i);
        if (c == u'"')
            enComillas = !enComillas;
        if (!enComillas && c == u'\\' && i + 1 < patron.size()) {
            actual += c;
            actual += patron.at(++i);
            continue;
        }
        if (!enComillas && c == u';') {
            r << actual;
            actual.clear();
        } else {
            actual += c;
        }
    }
    r << actual;
    return r;
}

std::vector<Pieza> piezas(const QString& seccion) {
    std::vector<Pieza> r;
    bool hayPunto = false;
    for (qsizetype i = 0; i < seccion.size(); ++i) {
        const QChar c = seccion.at(i);
        if (c == u'"') {
            const qsizetype fin = seccion.indexOf(u'"', i + 1);
            const qsizetype hasta = fin < 0 ? seccion.size() : fin;
            r.push_back({Tipo::Literal, seccion.mid(i + 1, hasta - i - 1)});
            i = hasta;
        } else if (c == u'\\' && i + 1 < seccion.size()) {
            r.push_back({Tipo::Literal, QString(seccion.at(++i))});
        } else if (c == u'0') {
            r.push_back({Tipo::Cero, {}});
        } else if (c == u'#') {
            r.push_back({Tipo::Almohadilla, {}});
        } else if (c == u'.' && !hayPunto) {
            hayPunto = true;
            r.push_back({Tipo::Punto, {}});
        } else if (c == u',') {
            r.push_back({Tipo::Coma, {}});
        } else if (c == u'%') {
            r.push_back({Tipo::Porcentaje, {}});
        } else {
            r.push_back({Tipo::Literal, QString(c)});
        }
    }
    return r;
}

bool esMarcador(Tipo t) {
    return t == Tipo::Cero || t == Tipo::Almohadilla;
}

std::string agrupa(const std::string& digitos) {
    std::string r;
    const int n = int(digitos.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            r.push_back('.');
        r.push_back(digitos[i]);
    }
    return r;
}

QString formatoNumero(double valor, int significativas, const QString& patron) {
    if (patron.isEmpty())
        return significativas == 7 ? CStr(float(valor)) : CStr(valor);
    const QStringList sec = secciones(patron);
    QString seccion = sec.at(0);
    bool ponMenos = valor < 0;
    if (valor < 0 && sec.size() >= 2 && !sec.at(1).isEmpty()) {
        seccion = sec.at(1);
        ponMenos = false;
    } else if (valor == 0 && sec.size() >= 3 && !sec.at(2).isEmpty()) {
        seccion = sec.at(2);
    }
    const std::vector<Pieza> p = piezas(seccion);

    // Where the placeholders are.
    const int n = int(p.size());
    int posPunto = -1;
    for (int i = 0; i < n; ++i)
        if (p[i].tipo == Tipo::Punto)
            posPunto = i;
    const int finEntera = posPunto < 0 ? n : posPunto;
    std::vector<Tipo> entera, fraccion;
    int primerMarcador = -1;
    for (int i = 0; i < n; ++i) {
        if (!esMarcador(p[i].tipo))
            continue;
        if (primerMarcador < 0)
            primerMarcador = i;
        (i < finEntera ? entera : fraccion).push_back(p[i].tipo);
    }
    // A comma after the first placeholder groups thousands when another
    // integer placeholder follows it, and divides by 1000 otherwise.
    bool agrupar = false;
    int escala = 0;
    std::vector<bool> comaConsumida(n, false);
    for (int i = 0; i < finEntera; ++i) {
        if (p[i].tipo != Tipo::Coma || primerMarcador < 0 || i < primerMarcador)
            continue;
        comaConsumida[i] = true;
        bool siguenMarcadores = false;
        for (int j = i + 1; j < finEntera; ++j)
            if (esMarcador(p[j].tipo))
                siguenMarcadores = true;
        if (siguenMarcadores)
            agrupar = true;
        else
            ++escala;
    }
    int porcentajes = 0;
    for (const Pieza& x : p)
        if (x.tipo == Tipo::Porcentaje)
            ++porcentajes;

    Decimal d = Decimal::de(valor, significativas);
    if (!d.esCero())
        d.punto += 2 * porcentajes - 3 * escala;
    const int nFraccion = int(fraccion.size());
    d.redondea(nFraccion, Redondeo::LejosDeCero);

    std::string digitosEnteros = d.entera();
    int minimo = 0;
    for (int i = 0; i < int(entera.size()); ++i)
        if (entera[i] == Tipo::Cero) {
            minimo = int(entera.size()) - i;
            break;
        }
    if (int(digitosEnteros.size()) < minimo)
        digitosEnteros.insert(0, std::size_t(minimo - int(digitosEnteros.size())), '0');
    const std::string digitosFraccion = d.fraccion(nFraccion);
    // Trailing "#" decimals show no trailing zeros.
    int decimalesVisibles = nFraccion;
    while (decimalesVisibles > 0 && fraccion[decimalesVisibles - 1] == Tipo::Almohadilla &&
           digitosFraccion[decimalesVisibles - 1] == '0')
        --decimalesVisibles;

    QString r;
    if (ponMenos)
        r += u'-';
    const int nEntera = int(entera.size());
    const int sobrantes = int(digitosEnteros.size()) - nEntera;
    int iEntera = 0, iFraccion = 0;
    bool enteraEscrita = false;
    for (int i = 0; i < n; ++i) {
        const Pieza& x = p[i];
        if (esMarcador(x.tipo) && i < finEntera) {
            if (agrupar) {
                if (!enteraEscrita)
                    r += QString::fromLatin1(agrupa(digitosEnteros));
            } else {
                if (iEntera == 0 && sobrantes > 0)
                    r += QString::fromLatin1(digitosEnteros.data(), sobrantes);
                const int k = int(digitosEnteros.size()) - nEntera + iEntera;
                if (k >= 0)
                    r += QChar(digitosEnteros[k]);
            }
            enteraEscrita = true;
            ++iEntera;
        } else if (esMarcador(x.tipo)) {
            if (iFraccion < decimalesVisibles)
                r += QChar(digitosFraccion[iFraccion]);
            ++iFraccion;
        } else if (x.tipo == Tipo::Punto) {
            if (!enteraEscrita) {
                r += QString::fromLatin1(agrupar ? agrupa(digitosEnteros) : digitosEnteros);
                enteraEscrita = true;
            }
            r += u',';
        } else if (x.tipo == Tipo::Coma) {
            if (!comaConsumida[i] && i < finEntera)
                r += u',';
        } else if (x.tipo == Tipo::Porcentaje) {
            r += u'%';
        } else {
            r += x.texto;
        }
    }
    return r;
}

// ---- dates -----------------------------------------------------------------

const char* const kDias[7] = {"domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"};
const char* const kDiasCortos[7] = {"dom", "lun", "mar", "mié", "jue", "vie", "sáb"};
const char* const kMeses[12] = {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio",
                                "agosto", "septiembre", "octubre", "noviembre", "diciembre"};
const char* const kMesesCortos[12] = {"ene", "feb", "mar", "abr", "may", "jun",
                                      "jul", "ago", "sep", "oct", "nov", "dic"};

struct Marca {
    QChar letra;   // d m y h n s w q, or null for a literal
    int cuenta = 0;
    QString texto;
};

std::vector<Marca> marcasFecha(const QString& patron) {
    std::vector<Marca> r;
    for (qsizetype i = 0; i < patron.size(); ++i) {
        const QChar c = patron.at(i);
        const QChar l = c.toLower();
        if (c == u'"') {
            const qsizetype fin = patron.indexOf(u'"', i + 1);
            const qsizetype hasta = fin < 0 ? patron.size() : fin;
            r.push_back({QChar(), 0, patron.mid(i + 1, hasta - i - 1)});
            i = hasta;
        } else if (c == u'\\' && i + 1 < patron.size()) {
            r.push_back({QChar(), 0, QString(patron.at(++i))});
        } else if (QStringLiteral("dmyhnswq").contains(l)) {
            qsizetype j = i;
            while (j < patron.size() && patron.at(j).toLower() == l)
                ++j;
            r.push_back({l, int(j - i), {}});
            i = j - 1;
        } else {
            r.push_back({QChar(), 0, QString(c)});
        }
    }
    // "m" is minutes right after an hour or right before a second.
    for (std::size_t i = 0; i < r.size(); ++i) {
        if (r[i].letra != u'm' || r[i].cuenta > 2)
            continue;
        bool minutos = false;
        for (int j = int(i) - 1; j >= 0; --j)
            if (!r[j].letra.isNull()) {
                minutos = r[j].letra == u'h';
                break;
            }
        for (std::size_t j = i + 1; j < r.size() && !minutos; ++j)
            if (!r[j].letra.isNull()) {
                minutos = r[j].letra == u's';
                break;
            }
        if (minutos)
            r[i].letra = u'n';
    }
    return r;
}

QString dos(int v) {
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

QString formatoFecha(const QDate& f, const QTime& h, const QString& patron) {
    QString r;
    for (const Marca& m : marcasFecha(patron)) {
        const int n = m.cuenta;
        switch (m.letra.unicode()) {
        case u'd':
            if (n == 1) r += QString::number(f.day());
            else if (n == 2) r += dos(f.day());
            else if (n == 3) r += QString::fromUtf8(kDiasCortos[f.dayOfWeek() % 7]);
            else if (n == 4) r += QString::fromUtf8(kDias[f.dayOfWeek() % 7]);
            else r += formatoFecha(f, h, QStringLiteral("dd/mm/yyyy"));
            break;
        case u'm':
            if (n == 1) r += QString::number(f.month());
            else if (n == 2) r += dos(f.month());
            else if (n == 3) r += QString::fromUtf8(kMesesCortos[f.month() - 1]);
            else r += QString::fromUtf8(kMeses[f.month() - 1]);
            break;
        case u'y':
            if (n == 1) r += QString::number(f.dayOfYear());
            else if (n <= 3) r += dos(f.year() % 100);
            else r += QStringLiteral("%1").arg(f.year(), 4, 10, QLatin1Char('0'));
            break;
        case u'h':
            r += n == 1 ? QString::number(h.hour()) : dos(h.hour());
            break;
        case u'n':
            r += n == 1 ? QString::number(h.minute()) : dos(h.minute());
            break;
        case u's':
            r += n == 1 ? QString::number(h.second()) : dos(h.second());
            break;
        case u'w':
            r += QString::number(f.dayOfWeek() % 7 + 1);
            break;
        case u'q':
            r += QString::number((f.month() - 1) / 3 + 1);
            break;
        default:
            r += m.texto;
        }
    }
    return r;
}

// Day zero of the old runtime: a time alone is a time of that day.
const QDate kDiaCeroFormato(1899, 12, 30);

}  // namespace

namespace {

// ---- amounts -----------------------------------------------------------------

// "0", "0." and "0.00...": the pattern of every amount the programs show.
// Such a number is written straight, the pattern not taken apart, with the
// same digits as the general route above.
bool patronFijo(const QString& patron, int* decimales, bool* conPunto) {
    const qsizetype n = patron.size();
    if (n == 0 || patron.at(0) != u'0')
        return false;
    if (n > 1 && patron.at(1) != u'.')
        return false;
    for (qsizetype i = 2; i < n; ++i)
        if (patron.at(i) != u'0')
            return false;
    *conPunto = n > 1;
    *decimales = n > 1 ? int(n - 2) : 0;
    return true;
}

// Powers of ten that a double holds exactly.
constexpr double kPotencias[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kPotenciaMayor = 22;

// `significativas` digits of a > 0 as the shortest correct decimal printing
// (std::to_chars) gives them, as an integer: a ~ cifras x 10^-escala with
// 10^(significativas-1) <= cifras < 10^significativas. Found with one
// product whose rounding error the FMA gives exactly, so that the nearest
// integer is decided on the exact product; false, for the printing to
// decide, on an exact tie or where the power of ten is not exact.
bool cifrasExactas(double a, int significativas, std::uint64_t* cifras, int* escala) {
    int exp2 = 0;
    std::frexp(a, &exp2);  // 2^(exp2-1) <= a < 2^exp2
    // floor(log10(a)) is this or one more.
    const int diez = int(std::floor((exp2 - 1) * 0.30102999566398120));
    int s = significativas - 1 - diez;
    const double menor = kPotencias[significativas - 1];
    for (int intento = 0; intento < 2; ++intento, --s) {
        if (s < 0 || s > kPotenciaMayor)
            return false;
        const double p = a * kPotencias[s];
        if (p >= menor * 10.0 && intento == 0)
            continue;  // a is above the next power of ten: one digit fewer
        if (p < menor)
            return false;
        const double error = std::fma(a, kPotencias[s], -p);  // a x 10^s = p + error exactly
        const double entera = std::floor(p);
        const double resto = (p - entera - 0.5) + error;  // exact but for its sign-keeping rounding
        if (resto == 0)
            return false;
        std::uint64_t n = std::uint64_t(entera) + (resto > 0 ? 1 : 0);
        if (double(n) >= menor * 10.0) {  // rounded up to the next power of ten
            n /= 10;
            --s;
        }
        *cifras = n;
        *escala = s;
        return true;
    }
    return false;
}

// The significant digits of a number rounded half away from zero to a
// number of decimals, as Decimal gives them, without allocating: value =
// 0.digitos x 10^punto.
struct DigitosFijos {
    char digitos[40];
    int n = 0;
    int punto = 0;

    DigitosFijos(double valor, int significativas, int decimales) {
        if (!std::isfinite(valor) || valor == 0.0)
            return;
        const double a = std::fabs(valor);
        std::uint64_t cifras = 0;
        int escala = 0;
        if (cifrasExactas(a, significativas, &cifras, &escala)) {
            redondeaCifras(cifras, significativas, significativas - escala, decimales);
            return;
        }
        {
            char buf[48];
            const auto res =
                std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, significativas - 1);
            const char* p = buf;
            for (; p < res.ptr && *p != 'e'; ++p)
                if (*p != '.')
                    digitos[n++] = *p;
            int exponente = 0;
            if (p < res.ptr)
                std::from_chars(p + 1 + (p + 1 < res.ptr && p[1] == '+'), res.ptr, exponente);
            punto = exponente + 1;
        }
        quitaCeros();
        const int guardar = punto + decimales;
        if (guardar >= n)
            return;
        if (guardar < 0) {
            n = 0;
        } else {
            const bool sube = digitos[guardar] >= '5';
            n = guardar;
            if (sube) {
                int i = n - 1;
                while (i >= 0 && digitos[i] == '9')
                    digitos[i--] = '0';
                if (i >= 0) {
                    ++digitos[i];
                } else {
                    std::memmove(digitos + 1, digitos, std::size_t(n));
                    digitos[0] = '1';
                    ++n;
                    ++punto;
                }
            }
            quitaCeros();
        }
        if (n == 0)
            punto = 0;
    }
    void quitaCeros() {
        while (n > 0 && digitos[n - 1] == '0')
            --n;
    }
    // The same rounding on the digits as an integer (`cuantas` of them,
    // the first not 0), only the digits kept then written.
    void redondeaCifras(std::uint64_t cifras, int cuantas, int puntoCifras, int decimales) {
        punto = puntoCifras;
        const int guardar = punto + decimales;
        if (guardar < 0) {
            punto = 0;
            return;
        }
        if (guardar < cuantas) {
            const std::uint64_t q = std::uint64_t(kPotencias[cuantas - guardar]);
            const std::uint64_t resto = cifras % q;
            cifras = cifras / q + (resto >= q / 2 ? 1 : 0);
            if (cifras >= std::uint64_t(kPotencias[guardar])) {  // 99.995 to 100.00: a 1 one place up
                cifras = 1;
                cuantas = 1;
                ++punto;
            } else {
                cuantas = guardar;
            }
        }
        for (int i = cuantas - 1; i >= 0; --i, cifras /= 10)
            digitos[i] = char('0' + cifras % 10);
        n = cuantas;
        quitaCeros();
        if (n == 0)
            punto = 0;
    }
    char digito(int k) const { return k >= 0 && k < n ? digitos[k] : '0'; }

    // The number these digits write, as a Double (without its sign):
    // the nearest one, as reading the text back gives it.
    double valor() const {
        if (n == 0)
            return 0.0;
        const int exponente = punto - n;
        if (n <= 15 && exponente >= -kPotenciaMayor && exponente <= kPotenciaMayor) {
            // Both exact, so one division or product rounds once, to the nearest.
            std::uint64_t m = 0;
            for (int i = 0; i < n; ++i)
                m = m * 10 + std::uint64_t(digitos[i] - '0');
            return exponente < 0 ? double(m) / kPotencias[-exponente] : double(m) * kPotencias[exponente];
        }
        char texto[64];
        char* p = texto;
        *p++ = '0';
        *p++ = '.';
        std::memcpy(p, digitos, std::size_t(n));
        p += n;
        *p++ = 'e';
        p = std::to_chars(p, texto + sizeof texto, punto).ptr;
        double v = 0;
        std::from_chars(texto, p, v);
        return v;
    }
};

QString formatoFijo(const DigitosFijos& f, bool negativo, int decimales, bool conPunto, char16_t punto) {
    QString r((negativo ? 1 : 0) + std::max(f.punto, 1) + (conPunto ? 1 + decimales : 0), Qt::Uninitialized);
    char16_t* p = reinterpret_cast<char16_t*>(r.data());
    if (negativo)  // a negative amount that rounds to zero keeps its sign
        *p++ = u'-';
    if (f.punto <= 0)
        *p++ = u'0';
    for (int i = 0; i < f.punto; ++i)
        *p++ = char16_t(f.digito(i));
    if (conPunto) {
        *p++ = punto;
        for (int i = 0; i < decimales; ++i)
            *p++ = char16_t(f.digito(f.punto + i));
    }
    return r;
}

QString formatoFijo(double valor, int significativas, int decimales, bool conPunto, char16_t punto) {
    return formatoFijo(DigitosFijos(valor, significativas, decimales), valor < 0, decimales, conPunto, punto);
}

QString escribeNumero(double valor, int significativas, const QString& patron, char16_t punto) {
    int decimales = 0;
    bool conPunto = false;
    if (patronFijo(patron, &decimales, &conPunto))
        return formatoFijo(valor, significativas, decimales, conPunto, punto);
    QString r = formatoNumero(valor, significativas, patron);
    if (punto != u',')
        r.replace(u',', QChar(punto));
    return r;
}

}  // namespace

QString Format(double valor, const QString& patron) {
    return escribeNumero(valor, 15, patron, u',');
}

QString Format(float valor, const QString& patron) {
    return escribeNumero(valor, 7, patron, u',');
}

QString FormatPunto(double valor, const QString& patron) {
    return escribeNumero(valor, 15, patron, u'.');
}

QString FormatPunto(float valor, const QString& patron) {
    return escribeNumero(valor, 7, patron, u'.');
}

namespace {

// What the digits write, read back with their sign: a number that is not
// finite is written as a zero ("-0.00" below zero).
double valorConSigno(const DigitosFijos& f, double valor) {
    return valor < 0 ? -f.valor() : f.valor();
}

double valorFijo(double valor, int significativas, int decimales) {
    return valorConSigno(DigitosFijos(valor, significativas, std::max(0, decimales)), valor);
}

}  // namespace

double ValorDeFormato(double valor, int decimales) {
    return valorFijo(valor, 15, decimales);
}

double ValorDeFormato(float valor, int decimales) {
    return valorFijo(valor, 7, decimales);
}

namespace {

// |valor| rounded as DigitosFijos rounds it (its 15 digits, then half away
// from zero to `decimales`), as a whole number of 10^-decimales, when that
// number and the power of ten are exact doubles: the usual amount, written
// and read back from this integer alone. False leaves it to the digits.
bool unidadesFijas(double valor, int decimales, std::uint64_t* unidades) {
    constexpr std::uint64_t kExacto = std::uint64_t(1) << 53;
    if (!std::isfinite(valor) || decimales > 15)
        return false;
    if (valor == 0.0) {
        *unidades = 0;
        return true;
    }
    std::uint64_t cifras = 0;
    int escala = 0;
    if (!cifrasExactas(std::fabs(valor), 15, &cifras, &escala))
        return false;
    const int guardar = 15 - escala + decimales;  // the digits kept
    if (guardar < 0) {
        *unidades = 0;
    } else if (guardar < 15) {
        const std::uint64_t q = std::uint64_t(kPotencias[15 - guardar]);
        *unidades = cifras / q + (cifras % q >= q / 2 ? 1 : 0);
    } else {
        if (guardar - 15 > 3)  // past 2^53 anyway
            return false;
        *unidades = cifras * std::uint64_t(kPotencias[guardar - 15]);
    }
    return *unidades < kExacto;
}

// What formatoFijo writes for those units: the sign (kept by a negative
// that rounds to zero), the whole part ("0" at least), the point and the
// decimals.
QString escribeUnidades(std::uint64_t unidades, bool negativo, int decimales) {
    char cifras[24];
    const std::uint64_t divisor = std::uint64_t(kPotencias[decimales]);
    const char* fin = std::to_chars(cifras, cifras + sizeof cifras, unidades / divisor).ptr;
    const qsizetype entera = fin - cifras;
    QString r((negativo ? 1 : 0) + entera + (decimales > 0 ? 1 + decimales : 0), Qt::Uninitialized);
    char16_t* p = reinterpret_cast<char16_t*>(r.data());
    if (negativo)
        *p++ = u'-';
    for (qsizetype i = 0; i < entera; ++i)
        *p++ = char16_t(cifras[i]);
    if (decimales > 0) {
        *p++ = u'.';
        std::uint64_t resto = unidades % divisor;
        for (int i = decimales - 1; i >= 0; --i, resto /= 10)
            p[i] = char16_t(u'0' + resto % 10);
    }
    return r;
}

}  // namespace

QString FormatPuntoDecimales(double valor, int decimales, double* mostrado) {
    decimales = std::max(0, decimales);
    if (std::uint64_t unidades = 0; unidadesFijas(valor, decimales, &unidades)) {
        // Both exact: one division gives the nearest double, as reading
        // the text back does.
        if (mostrado) {
            const double v = double(unidades) / kPotencias[decimales];
            *mostrado = valor < 0 ? -v : v;
        }
        return escribeUnidades(unidades, valor < 0, decimales);
    }
    const DigitosFijos f(valor, 15, decimales);
    if (mostrado)
        *mostrado = valorConSigno(f, valor);
    return formatoFijo(f, valor < 0, decimales, decimales > 0, u'.');
}

QString FormatPuntoDecimales(float valor, int decimales) {
    return formatoFijo(valor, 7, std::max(0, decimales), decimales > 0, u'.');
}

namespace {

QString formatoGeneral(QDate f, QTime h, const QString& patron) {
    if (!f.isValid())
        f = kDiaCeroFormato;
    if (!h.isValid())
        h = QTime(0, 0);
    if (!patron.isEmpty())
        return formatoFecha(f, h, patron);
    QString r;
    if (f != kDiaCeroFormato)
        r = formatoFecha(f, h, QStringLiteral("dd/mm/yyyy"));
    if (h != QTime(0, 0) || f == kDiaCeroFormato) {
        if (!r.isEmpty())
            r += u' ';
        r += formatoFecha(f, h, QStringLiteral("h:nn:ss"));
    }
    return r;
}

}  // namespace

QString Format(const QDateTime& momento, const QString& patron) {
    return formatoGeneral(momento.date(), momento.time(), patron);
}

QString Format(const QDate& fecha, const QString& patron) {
    return formatoGeneral(fecha, QTime(0, 0), patron);
}

QString Format(const QTime& hora, const QString& patron) {
    return formatoGeneral(kDiaCeroFormato, hora, patron);
}

}  // namespace vb
