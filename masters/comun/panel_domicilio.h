#pragma once
// The address and phone rows of the client and technician cards: the nine
// boxes (txtCalle ... txtEMail) with their labels, four rows of the card's
// own grid, so that they line up with the card's other rows; the town and
// province filled from CPostal.mdb when the postal-code box loses the focus.
// The boxes are the card's children; the panel shows and reads them as one
// domicilio::Datos.

#include "masters/comun/domicilio.h"

#include <QObject>
#include <QString>

#include <array>

class QEvent;
class QGridLayout;
class QLineEdit;
class QWidget;

namespace domicilio {

struct Disposicion {
    QString etiquetaCalle;      // the street's label
    int columnas = 6;           // of the card's grid (labels and boxes alternate)
    int anchoMinimo = 0;        // of the postal code, province and phones (0: as they come)
    bool soloCodigoCompleto = false;  // look up only a code of five digits
};

class Panel : public QObject {
    Q_OBJECT
public:
    // The boxes on `ficha`, placed in `rejilla` from row `fila` on: street;
    // postal code, town and province; the two phones and the mobile; fax
    // and e-mail.
    Panel(QWidget* ficha, QGridLayout* rejilla, int fila, const Disposicion& disposicion);

    void muestra(const Datos& d);
    Datos valor() const;
    // The town and province learnt for the postal code typed, when known;
    // a code unknown, or a CPostal.mdb that cannot be read, leaves them.
    void buscaCodigoPostal();

    // The nine boxes in the order Tab and Enter go through them.
    const std::array<QLineEdit*, 9>& cajas() const { return m_cajas; }
    QLineEdit* primera() const { return m_cajas.front(); }
    QLineEdit* ultima() const { return m_cajas.back(); }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool m_soloCodigoCompleto;
    std::array<QLineEdit*, 9> m_cajas{};
    QLineEdit* m_calle;
    QLineEdit* m_cpostal;
    QLineEdit* m_poblacion;
    QLineEdit* m_provincia;
    QLineEdit* m_tfno1;
    QLineEdit* m_tfno2;
    QLineEdit* m_movil;
    QLineEdit* m_fax;
    QLineEdit* m_email;
};

}  // namespace domicilio
