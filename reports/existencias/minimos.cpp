/*
 * Reads the articles below their minimum from Ventas.mdb and keeps the start-up offer in an ini
 * file. lee() opens the database, counts the rows, asks its caller whether to go on and then
 * streams them; lista() is a caller that copies each row. The count and the rows share one
 * condition, so both select by the same rule. apertura() combines the offer with an emptiness test
 * supplied by the caller and reads nothing itself.
 */
#include "reports/existencias/minimos.h"

#include "core/datos/bases.h"
#include "core/datos/esquema_catalogo.h"
#include "core/datos/rutas.h"
#include "platform/files/ficheros.h"
#include "platform/vb/numeros.h"

#include <bit>
#include <utility>
#include <vector>

namespace minimos {

namespace {

// Stock figures repeat down a long list (a few whole numbers): each value's
// text is made once and shared by its rows.
class Numeros {
public:
    QString de(const db::Cursor& k, int i) {
        // A null figure gives an empty text, so it stays apart from a stored 0.
        if (k.esNulo(i))
            return {};
        const double v = k.real(i);
        // Bit patterns are compared, not values: 0.0 and -0.0 keep separate entries, and a NaN
        // finds its earlier entry, which == would never do.
        for (const auto& [valor, texto] : m_hechos)
            if (std::bit_cast<quint64>(valor) == std::bit_cast<quint64>(v))
                return texto;
        QString t = vb::CStr(v);
        // From the 65th distinct value on, texts are still made but no longer kept, which bounds
        // the linear search above.
        if (m_hechos.size() < 64)
            m_hechos.emplace_back(v, t);
        return t;
    }

private:
    std::vector<std::pair<double, QString>> m_hechos;
};

const QString kOfertaMinimos = QStringLiteral("Ofrecer al inicio");

// One line, the box's state 0 or 1.
const ficheros::DeclaracionAjustes& declaracionMinimos() {
    static const ficheros::DeclaracionAjustes d{
        kFichero, {{kOfertaMinimos, ficheros::TipoAjuste::Numero, QVariant(), 0, 1}}};
    return d;
}

const QString kNoSeLee = QStringLiteral("No se pudo leer la lista de artículos bajo mínimos");

// The condition of the partial index that holds these rows alone.
QString condicion() { return QStringLiteral(" FROM Arts WHERE ") + esquema::kBajoMinimos; }

bool recorre(db::Base& ventas, const std::function<void(const FilaLeida&)>& fila) {
    Numeros numeros;
    return ventas.paraCada(
        QStringLiteral("SELECT CBarras, Concepto, Proveedor, Existencias, E_Minimas") + condicion() +
            QStringLiteral(" ORDER BY Proveedor, CBarras"),
        {}, [&](const db::Cursor& k) {
            fila({QUtf8StringView(k.utf8(0)), QUtf8StringView(k.utf8(1)), QUtf8StringView(k.utf8(2)), numeros.de(k, 3),
                  numeros.de(k, 4)});
        });
}

}  // namespace

Lista lista() {
    Lista l;
    l.resultado = lee(
        [&](int filas) {
            // The count serves only to reserve room; append still copes if more rows arrive than
            // were counted.
            l.filas.reserve(filas);
            return true;
        },
        [&](const FilaLeida& f) {
            l.filas.append(
                {f.codigo.toString(), f.concepto.toString(), f.proveedor.toString(), f.existencias, f.minimas});
        });
    // A reading that breaks off midway has already appended rows; they go, so a failed result
    // never carries part of a list.
    if (!l.resultado)
        l.filas.clear();
    return l;
}

db::Resultado lee(const std::function<bool(int filas)>& empieza, const std::function<void(const FilaLeida&)>& fila) {
    db::Base v = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    if (!v.estaAbierta())
        return db::Resultado::de(v, QStringLiteral("No se pudo abrir Ventas.mdb"));
    const QVariant n = v.consultaValor(QStringLiteral("SELECT count(*)") + condicion());
    // count(*) gives 0 when nothing matches, so an invalid value means the query itself failed.
    if (!n.isValid())
        return db::Resultado::de(v, kNoSeLee);
    // A refusal by the caller is no error: the result is good although no row was handed over.
    if (!empieza(n.toInt()))
        return db::Resultado::bien();
    return recorre(v, fila) ? db::Resultado::bien() : db::Resultado::de(v, kNoSeLee);
}

bool ofreceAlInicio(ficheros::LecturaAjustes* leida) {
    ficheros::LecturaAjustes r = ficheros::leeAjustes(declaracionMinimos(), Basico::rutaExistente(kFichero));
    const bool ofrece = !r.existe || (!r.error && r.valores.tiene(kOfertaMinimos) && r.valores.numero(kOfertaMinimos) == 1);
    // Moved only once `ofrece` is worked out, as the move may leave r without its values.
    if (leida)
        *leida = std::move(r);
    return ofrece;
}

bool guardaOferta(bool ofrecer) {
    ficheros::ValoresAjustes v;
    v.fija(kOfertaMinimos, ofrecer ? 1 : 0);
    return !ficheros::grabaAjustes(declaracionMinimos(), v, Basico::rutaExistente(kFichero));
}

// `vacia` is called on the last path alone, so a caller may put a query behind it. With forzada
// false, ofrecida true and an empty list the answer is {false, true}: nothing is shown, though the
// offer still stands.
Apertura apertura(bool forzada, bool ofrecida, const std::function<bool()>& vacia) {
    if (forzada)
        return {true, ofrecida};
    if (!ofrecida)
        return {};
    return {!vacia(), true};
}

}  // namespace minimos
