#pragma once
// The counters of an import run: each counter field numbers the new records
// after the highest number its column holds, in row order; a record that is
// not stored gives its numbers back.

#include <QList>
#include <QVariant>
#include <optional>

namespace db {
class Base;
}

namespace vertula {

class Plan_Importacion;

class Contadores_Importacion {
public:
    // One entry per field of the plan; `esContador` marks the counters,
    // `maximos` (when given) their highest numbers so far.
    explicit Contadores_Importacion(QList<bool> esContador = {}, QList<qint64> maximos = {});

    // The highest number of each counter field of the plan in its table;
    // false, with the connection's error left behind, when it cannot be read.
    bool lee(db::Base& base, const Plan_Importacion& plan);

    // The numbers of the next new record: every counter up by one.
    void siguiente();
    // The last new record's numbers given back.
    void devuelve();
    qint64 valor(int campo) const { return m_valores.value(campo); }
    bool esContador(int campo) const { return m_esContador.value(campo); }

    // What a batch takes and gives back whole.
    QList<qint64> estado() const { return m_valores; }
    void restaura(const QList<qint64>& estado) { m_valores = estado; }

    // The number a stored value of a text column counts as: its leading
    // number, rounded, when it lies within 32 bits; nothing otherwise.
    static std::optional<qint64> numeroDeTexto(const QVariant& guardado);

private:
    QList<bool> m_esContador;
    QList<qint64> m_valores;
};

}  // namespace vertula
