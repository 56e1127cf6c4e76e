<?xml version="1.0" encoding="UTF-8"?>
<!--
  Gloamhold: printable character sheet of a werewolf (type "Werewolf").

  Reads the export form of a Werewolf character document: plain text elements, the fixed
  groups by position, styled fields and the rites as one p per line, renown, the Essence pool
  (spent of the boxes Primal Urge gives), the health track with the shapes' own boxes, the
  weapon and armor tables. Ratings run to ten dots, as Primal Urge allows. The page is plain
  HTML 4 tables with a small style block, so it looks the same in the program's own preview
  and in any browser, and prints on two pages.
-->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">

  <xsl:output method="html" encoding="UTF-8" indent="no" doctype-system="about:legacy-compat"/>

  <!-- Skill captions by position, fourteen characters a name. -->
  <xsl:variable name="skillNames"
    select="concat('Academics     Computer      Crafts        Investigation Medicine      Occult        Politics      Science       ',
                   'Athletics     Brawl         Drive         Firearms      Larceny       Stealth       Survival      Weaponry      ',
                   'Animal Ken    Empathy       Expression    Intimidation  Persuasion    Socialize     Streetwise    Subterfuge    ')"/>

  <xsl:variable name="dotFull" select="'●●●●●●●●●●●●●●●●●●●●'"/>
  <xsl:variable name="dotEmpty" select="'○○○○○○○○○○○○○○○○○○○○'"/>

  <xsl:template match="/">
    <xsl:apply-templates select="wod_ulm"/>
  </xsl:template>

  <xsl:template match="wod_ulm">
    <html>
      <head>
        <meta http-equiv="Content-Type" content="text/html; charset=UTF-8"/>
        <title>
          <xsl:choose>
            <xsl:when test="normalize-space(name) != ''"><xsl:value-of select="name"/> · Werewolf</xsl:when>
            <xsl:otherwise>Werewolf character</xsl:otherwise>
          </xsl:choose>
        </title>
        <style type="text/css">
          body { font-family: "Liberation Sans", Arial, Helvetica, sans-serif; font-size: 10pt; color: #181c17; background-color: #ffffff; margin: 18px; }
          .sheet { max-width: 820px; }
          h1 { font-family: "Liberation Serif", Georgia, "DejaVu Serif", serif; font-size: 24pt; font-weight: bold; color: #2f4a2c; margin-top: 0px; margin-bottom: 0px; }
          .kind { font-size: 9pt; color: #66705f; margin-top: 2px; margin-bottom: 6px; letter-spacing: 1px; }
          h2 { font-family: "Liberation Serif", Georgia, "DejaVu Serif", serif; font-size: 13pt; font-weight: bold; color: #2f4a2c; margin-top: 14px; margin-bottom: 2px; }
          h3 { font-size: 10pt; font-weight: bold; color: #2f4a2c; margin-top: 6px; margin-bottom: 2px; }
          hr { color: #2f4a2c; background-color: #2f4a2c; height: 1px; border: 0px; margin-top: 0px; margin-bottom: 4px; }
          td { vertical-align: top; }
          td.label { color: #66705f; font-size: 8pt; white-space: nowrap; padding-top: 3px; }
          td.value { font-weight: bold; }
          td.trait { white-space: nowrap; }
          td.dots { white-space: nowrap; text-align: right; color: #202a1f; font-family: "DejaVu Sans", "Segoe UI Symbol", sans-serif; }
          td.rung { color: #66705f; font-size: 8pt; text-align: right; padding-right: 4px; }
          .spec { font-size: 8pt; font-style: italic; color: #2f4a2c; }
          .empty { color: #b9c0b2; }
          .track { font-family: "DejaVu Sans", "Segoe UI Symbol", sans-serif; font-size: 12pt; white-space: nowrap; }
          .pool { font-family: "DejaVu Sans", "Segoe UI Symbol", sans-serif; font-size: 11pt; white-space: nowrap; color: #2f4a2c; }
          .legend { font-size: 8pt; color: #66705f; }
          table.list th { font-size: 8pt; color: #ffffff; background-color: #2f4a2c; text-align: left; padding: 2px 4px; }
          table.list td { border-bottom: 1px solid #d3d9cc; padding: 2px 4px; }
          .text { margin-top: 0px; margin-bottom: 6px; }
          .none { color: #b9c0b2; }
          @media print { body { margin: 0px; } }
        </style>
      </head>
      <body>
        <div class="sheet">
          <h1>
            <xsl:choose>
              <xsl:when test="normalize-space(name) != ''"><xsl:value-of select="name"/></xsl:when>
              <xsl:otherwise>Unnamed character</xsl:otherwise>
            </xsl:choose>
          </h1>
          <p class="kind">WEREWOLF · WORLD OF DARKNESS</p>
          <xsl:call-template name="identity"/>

          <h2>Attributes</h2>
          <hr/>
          <xsl:call-template name="attributes"/>

          <h2>Skills</h2>
          <hr/>
          <xsl:call-template name="skills"/>

          <h2>Other Traits</h2>
          <hr/>
          <table width="100%" cellspacing="0" cellpadding="0">
            <tr>
              <td width="48%">
                <h3>Gifts</h3>
                <xsl:call-template name="gifts"/>
                <h3>Merits</h3>
                <xsl:call-template name="rated-rows">
                  <xsl:with-param name="rows" select="merits/*"/>
                </xsl:call-template>
                <xsl:call-template name="text-block">
                  <xsl:with-param name="title" select="'Flaws'"/>
                  <xsl:with-param name="field" select="flaws"/>
                </xsl:call-template>
                <xsl:call-template name="combat"/>
              </td>
              <td width="4%"></td>
              <td width="48%">
                <xsl:call-template name="renown"/>
                <xsl:call-template name="health"/>
                <xsl:call-template name="willpower"/>
                <xsl:call-template name="primal-urge"/>
                <xsl:call-template name="harmony"/>
              </td>
            </tr>
          </table>

          <xsl:call-template name="text-section">
            <xsl:with-param name="title" select="'Auspice'"/>
            <xsl:with-param name="fields" select="ability"/>
          </xsl:call-template>

          <xsl:call-template name="rites"/>

          <xsl:call-template name="text-section">
            <xsl:with-param name="title" select="'More Gifts'"/>
            <xsl:with-param name="fields" select="extragifts"/>
            <xsl:with-param name="titled" select="false()"/>
          </xsl:call-template>

          <xsl:if test="weapons/*[@*[. != '']] or armorlist/*[@*[. != '']]">
            <h2>Weapons and Armor</h2>
            <hr/>
            <xsl:call-template name="weapons"/>
            <xsl:call-template name="armor"/>
          </xsl:if>

          <h2>Description</h2>
          <hr/>
          <xsl:call-template name="details"/>
          <xsl:call-template name="text-block">
            <xsl:with-param name="title" select="'Appearance'"/>
            <xsl:with-param name="field" select="appearance"/>
          </xsl:call-template>

          <xsl:call-template name="text-section">
            <xsl:with-param name="title" select="'Background'"/>
            <xsl:with-param name="fields" select="allies | mentor | contacts | resources | retainers | totem"/>
          </xsl:call-template>

          <xsl:call-template name="text-section">
            <xsl:with-param name="title" select="'Further Traits'"/>
            <xsl:with-param name="fields" select="languages | derangementsinfo | extraskills | extramerits | equipment"/>
          </xsl:call-template>

          <xsl:call-template name="experience"/>

          <xsl:call-template name="text-section">
            <xsl:with-param name="title" select="'History'"/>
            <xsl:with-param name="fields" select="history"/>
            <xsl:with-param name="titled" select="false()"/>
          </xsl:call-template>
          <xsl:call-template name="text-section">
            <xsl:with-param name="title" select="'Notes'"/>
            <xsl:with-param name="fields" select="notes"/>
            <xsl:with-param name="titled" select="false()"/>
          </xsl:call-template>
        </div>
      </body>
    </html>
  </xsl:template>

  <!-- ===== Identity ===== -->

  <xsl:template name="identity">
    <table width="100%" cellspacing="0" cellpadding="2">
      <tr>
        <xsl:call-template name="pair"><xsl:with-param name="label" select="'Player'"/><xsl:with-param name="value" select="player"/></xsl:call-template>
        <xsl:call-template name="pair"><xsl:with-param name="label" select="'Chronicle'"/><xsl:with-param name="value" select="chronicle"/></xsl:call-template>
        <xsl:call-template name="pair"><xsl:with-param name="label" select="'Concept'"/><xsl:with-param name="value" select="concept"/></xsl:call-template>
      </tr>
      <tr>
        <xsl:call-template name="pair"><xsl:with-param name="label" select="'Auspice'"/><xsl:with-param name="value" select="auspice"/></xsl:call-template>
        <xsl:call-template name="pair"><xsl:with-param name="label" select="'Tribe'"/><xsl:with-param name="value" select="tribe"/></xsl:call-template>
        <xsl:call-template name="pair"><xsl:with-param name="label" select="'Lodge'"/><xsl:with-param name="value" select="lodge"/></xsl:call-template>
      </tr>
      <tr>
        <xsl:call-template name="pair"><xsl:with-param name="label" select="'Virtue'"/><xsl:with-param name="value" select="virtue"/></xsl:call-template>
        <xsl:call-template name="pair"><xsl:with-param name="label" select="'Vice'"/><xsl:with-param name="value" select="vice"/></xsl:call-template>
        <td></td><td></td>
      </tr>
    </table>
  </xsl:template>

  <xsl:template name="pair">
    <xsl:param name="label"/>
    <xsl:param name="value"/>
    <td class="label" width="10%"><xsl:value-of select="$label"/></td>
    <td class="value" width="23%">
      <xsl:choose>
        <xsl:when test="normalize-space($value) != ''"><xsl:value-of select="$value"/></xsl:when>
        <xsl:otherwise><span class="none">—</span></xsl:otherwise>
      </xsl:choose>
    </td>
  </xsl:template>

  <!-- ===== Dots, numbers ===== -->

  <!-- A rating as dots in fives: at least $width positions, more for a higher rating, never
       more than twenty; a rating beyond that also shows its number. -->
  <xsl:template name="dots">
    <xsl:param name="value"/>
    <xsl:param name="width" select="5"/>
    <xsl:variable name="n">
      <xsl:call-template name="rating"><xsl:with-param name="value" select="$value"/></xsl:call-template>
    </xsl:variable>
    <xsl:variable name="filled">
      <xsl:choose>
        <xsl:when test="$n &gt; 20">20</xsl:when>
        <xsl:otherwise><xsl:value-of select="$n"/></xsl:otherwise>
      </xsl:choose>
    </xsl:variable>
    <xsl:variable name="total">
      <xsl:choose>
        <xsl:when test="$filled &gt; $width"><xsl:value-of select="ceiling($filled div 5) * 5"/></xsl:when>
        <xsl:otherwise><xsl:value-of select="$width"/></xsl:otherwise>
      </xsl:choose>
    </xsl:variable>
    <xsl:call-template name="dot-run">
      <xsl:with-param name="filled" select="$filled"/>
      <xsl:with-param name="total" select="$total"/>
    </xsl:call-template>
    <xsl:if test="$n &gt; 20"><xsl:text> </xsl:text><xsl:value-of select="format-number($n, '0')"/></xsl:if>
  </xsl:template>

  <!-- Five positions at a time, a thin gap between fives as on the sheet. -->
  <xsl:template name="dot-run">
    <xsl:param name="filled"/>
    <xsl:param name="total"/>
    <xsl:param name="from" select="0"/>
    <xsl:if test="$from &lt; $total">
      <xsl:if test="$from &gt; 0"><xsl:text> </xsl:text></xsl:if>
      <xsl:variable name="full">
        <xsl:choose>
          <xsl:when test="$filled - $from &gt;= 5">5</xsl:when>
          <xsl:when test="$filled - $from &gt; 0"><xsl:value-of select="$filled - $from"/></xsl:when>
          <xsl:otherwise>0</xsl:otherwise>
        </xsl:choose>
      </xsl:variable>
      <xsl:value-of select="substring($dotFull, 1, $full)"/>
      <xsl:if test="$full &lt; 5"><span class="empty"><xsl:value-of select="substring($dotEmpty, 1, 5 - $full)"/></span></xsl:if>
      <xsl:call-template name="dot-run">
        <xsl:with-param name="filled" select="$filled"/>
        <xsl:with-param name="total" select="$total"/>
        <xsl:with-param name="from" select="$from + 5"/>
      </xsl:call-template>
    </xsl:if>
  </xsl:template>

  <!-- A rating read leniently: not a number, or below zero, is 0. -->
  <xsl:template name="rating">
    <xsl:param name="value"/>
    <xsl:variable name="v" select="floor(number($value))"/>
    <xsl:choose>
      <xsl:when test="string($v) = 'NaN' or $v &lt; 0">0</xsl:when>
      <xsl:otherwise><xsl:value-of select="$v"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template name="trait-row">
    <xsl:param name="label"/>
    <xsl:param name="value"/>
    <xsl:param name="spec" select="''"/>
    <xsl:param name="width" select="10"/>
    <tr>
      <td class="trait">
        <xsl:value-of select="$label"/>
        <xsl:if test="normalize-space($spec) != ''">
          <br/><span class="spec"><xsl:value-of select="$spec"/></span>
        </xsl:if>
      </td>
      <td class="dots">
        <xsl:call-template name="dots">
          <xsl:with-param name="value" select="$value"/>
          <xsl:with-param name="width" select="$width"/>
        </xsl:call-template>
      </td>
    </tr>
  </xsl:template>

  <!-- ===== Attributes and skills ===== -->

  <xsl:template name="attributes">
    <xsl:variable name="m" select="attributes/*[1]"/>
    <xsl:variable name="p" select="attributes/*[2]"/>
    <xsl:variable name="s" select="attributes/*[3]"/>
    <table width="100%" cellspacing="0" cellpadding="0">
      <tr>
        <td width="31%">
          <h3>Mental</h3>
          <table width="100%" cellspacing="0" cellpadding="1">
            <xsl:call-template name="trait-row"><xsl:with-param name="label" select="'Intelligence'"/><xsl:with-param name="value" select="$m/@intelligence"/></xsl:call-template>
            <xsl:call-template name="trait-row"><xsl:with-param name="label" select="'Wits'"/><xsl:with-param name="value" select="$m/@wits"/></xsl:call-template>
            <xsl:call-template name="trait-row"><xsl:with-param name="label" select="'Resolve'"/><xsl:with-param name="value" select="$m/@resolve"/></xsl:call-template>
          </table>
        </td>
        <td width="3%"></td>
        <td width="31%">
          <h3>Physical</h3>
          <table width="100%" cellspacing="0" cellpadding="1">
            <xsl:call-template name="trait-row"><xsl:with-param name="label" select="'Strength'"/><xsl:with-param name="value" select="$p/@strength"/></xsl:call-template>
            <xsl:call-template name="trait-row"><xsl:with-param name="label" select="'Dexterity'"/><xsl:with-param name="value" select="$p/@dexterity"/></xsl:call-template>
            <xsl:call-template name="trait-row"><xsl:with-param name="label" select="'Stamina'"/><xsl:with-param name="value" select="$p/@stamina"/></xsl:call-template>
          </table>
        </td>
        <td width="3%"></td>
        <td width="32%">
          <h3>Social</h3>
          <table width="100%" cellspacing="0" cellpadding="1">
            <xsl:call-template name="trait-row"><xsl:with-param name="label" select="'Presence'"/><xsl:with-param name="value" select="$s/@presence"/></xsl:call-template>
            <xsl:call-template name="trait-row"><xsl:with-param name="label" select="'Manipulation'"/><xsl:with-param name="value" select="$s/@manipulation"/></xsl:call-template>
            <xsl:call-template name="trait-row"><xsl:with-param name="label" select="'Composure'"/><xsl:with-param name="value" select="$s/@composure"/></xsl:call-template>
          </table>
        </td>
      </tr>
    </table>
  </xsl:template>

  <xsl:template name="skills">
    <table width="100%" cellspacing="0" cellpadding="0">
      <tr>
        <td width="31%">
          <h3>Mental <span class="legend">(−3 unskilled)</span></h3>
          <xsl:call-template name="skill-group"><xsl:with-param name="first" select="1"/></xsl:call-template>
        </td>
        <td width="3%"></td>
        <td width="31%">
          <h3>Physical <span class="legend">(−1 unskilled)</span></h3>
          <xsl:call-template name="skill-group"><xsl:with-param name="first" select="9"/></xsl:call-template>
        </td>
        <td width="3%"></td>
        <td width="32%">
          <h3>Social <span class="legend">(−1 unskilled)</span></h3>
          <xsl:call-template name="skill-group"><xsl:with-param name="first" select="17"/></xsl:call-template>
        </td>
      </tr>
    </table>
  </xsl:template>

  <!-- Eight skills from position $first; the position alone names the skill. -->
  <xsl:template name="skill-group">
    <xsl:param name="first"/>
    <table width="100%" cellspacing="0" cellpadding="1">
      <xsl:for-each select="skills/*[position() &gt;= $first and position() &lt; $first + 8]">
        <xsl:variable name="index" select="$first + position() - 1"/>
        <xsl:call-template name="trait-row">
          <xsl:with-param name="label" select="normalize-space(substring($skillNames, ($index - 1) * 14 + 1, 14))"/>
          <xsl:with-param name="value" select="@value"/>
          <xsl:with-param name="spec" select="."/>
        </xsl:call-template>
      </xsl:for-each>
    </table>
  </xsl:template>

  <!-- ===== Merits, gifts, combat values ===== -->

  <!-- The rows that carry a name; five dots each, more when rated higher. -->
  <xsl:template name="rated-rows">
    <xsl:param name="rows"/>
    <xsl:variable name="named" select="$rows[normalize-space(@name) != '']"/>
    <xsl:choose>
      <xsl:when test="$named">
        <table width="100%" cellspacing="0" cellpadding="1">
          <xsl:for-each select="$named">
            <xsl:call-template name="trait-row">
              <xsl:with-param name="label" select="@name"/>
              <xsl:with-param name="value" select="@value"/>
              <xsl:with-param name="width" select="5"/>
            </xsl:call-template>
          </xsl:for-each>
        </table>
      </xsl:when>
      <xsl:otherwise><p class="text"><span class="none">—</span></p></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template name="combat">
    <h3>Combat</h3>
    <table width="100%" cellspacing="0" cellpadding="2">
      <tr>
        <xsl:call-template name="pair"><xsl:with-param name="label" select="'Size'"/><xsl:with-param name="value" select="size"/></xsl:call-template>
        <xsl:call-template name="pair"><xsl:with-param name="label" select="'Defense'"/><xsl:with-param name="value" select="defense"/></xsl:call-template>
      </tr>
      <tr>
        <xsl:call-template name="pair"><xsl:with-param name="label" select="'Initiative Mod'"/><xsl:with-param name="value" select="initiative"/></xsl:call-template>
        <xsl:call-template name="pair"><xsl:with-param name="label" select="'Speed'"/><xsl:with-param name="value" select="speed"/></xsl:call-template>
      </tr>
      <tr>
        <xsl:call-template name="pair"><xsl:with-param name="label" select="'Armor'"/><xsl:with-param name="value" select="armor"/></xsl:call-template>
        <xsl:call-template name="pair"><xsl:with-param name="label" select="'Perception'"/><xsl:with-param name="value" select="perception"/></xsl:call-template>
      </tr>
      <tr>
        <xsl:call-template name="pair"><xsl:with-param name="label" select="'Experience'"/><xsl:with-param name="value" select="experience"/></xsl:call-template>
        <td></td><td></td>
      </tr>
    </table>
  </xsl:template>

  <!-- ===== Tracks ===== -->

  <xsl:template name="damage-box">
    <xsl:choose>
      <xsl:when test="@damage = '1'">◩</xsl:when>
      <xsl:when test="@damage = '2'">☒</xsl:when>
      <xsl:when test="@damage = '3'">■</xsl:when>
      <xsl:otherwise>☐</xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- The base track as Health rates it, then the boxes the Dalu, Urshul and Gauru shapes add. -->
  <xsl:template name="health">
    <xsl:variable name="rating">
      <xsl:call-template name="rating"><xsl:with-param name="value" select="health/@value"/></xsl:call-template>
    </xsl:variable>
    <h3>Health</h3>
    <div class="track">
      <xsl:call-template name="dots">
        <xsl:with-param name="value" select="$rating"/>
        <xsl:with-param name="width" select="10"/>
      </xsl:call-template>
    </div>
    <div class="track">
      <xsl:for-each select="health/healthbox[position() &lt;= $rating]">
        <xsl:call-template name="damage-box"/>
      </xsl:for-each>
    </div>
    <table cellspacing="0" cellpadding="1">
      <tr>
        <td class="label">Dalu</td>
        <td class="track"><xsl:for-each select="health/daluhealthbox"><xsl:call-template name="damage-box"/></xsl:for-each></td>
        <td class="label">&#160;Urshul</td>
        <td class="track"><xsl:for-each select="health/urshulhealthbox"><xsl:call-template name="damage-box"/></xsl:for-each></td>
        <td class="label">&#160;Gauru</td>
        <td class="track"><xsl:for-each select="health/gauruhealthbox"><xsl:call-template name="damage-box"/></xsl:for-each></td>
      </tr>
    </table>
    <div class="legend">☐ unhurt · ◩ bashing · ☒ lethal · ■ aggravated</div>
  </xsl:template>

  <xsl:template name="willpower">
    <xsl:variable name="rating">
      <xsl:call-template name="rating"><xsl:with-param name="value" select="willpower/@value"/></xsl:call-template>
    </xsl:variable>
    <h3>Willpower</h3>
    <div class="track">
      <xsl:call-template name="dots">
        <xsl:with-param name="value" select="$rating"/>
        <xsl:with-param name="width" select="10"/>
      </xsl:call-template>
    </div>
    <div class="track">
      <xsl:for-each select="willpower/*[position() &lt;= $rating]">
        <xsl:choose>
          <xsl:when test="translate(@value, 'TRUE', 'true') = 'true'">☒</xsl:when>
          <xsl:otherwise>☐</xsl:otherwise>
        </xsl:choose>
      </xsl:for-each>
    </div>
    <div class="legend">☒ spent</div>
  </xsl:template>

  <!-- Primal Urge and the Essence pool it sizes, 25 boxes to a row as on the sheet. -->
  <xsl:template name="primal-urge">
    <xsl:variable name="urge">
      <xsl:call-template name="rating"><xsl:with-param name="value" select="primalurge/@value"/></xsl:call-template>
    </xsl:variable>
    <xsl:variable name="pool">
      <xsl:choose>
        <xsl:when test="$urge = 1">10</xsl:when>
        <xsl:when test="$urge = 2">11</xsl:when>
        <xsl:when test="$urge = 3">12</xsl:when>
        <xsl:when test="$urge = 4">13</xsl:when>
        <xsl:when test="$urge = 5">14</xsl:when>
        <xsl:when test="$urge = 6">15</xsl:when>
        <xsl:when test="$urge = 7">20</xsl:when>
        <xsl:when test="$urge = 8">30</xsl:when>
        <xsl:when test="$urge = 9">50</xsl:when>
        <xsl:when test="$urge = 10">100</xsl:when>
        <xsl:otherwise>0</xsl:otherwise>
      </xsl:choose>
    </xsl:variable>
    <xsl:variable name="spent"
      select="count(essence/*[position() &lt;= $pool][translate(@checked, 'TRUE', 'true') = 'true'])"/>
    <h3>Primal Urge</h3>
    <div class="track">
      <xsl:call-template name="dots">
        <xsl:with-param name="value" select="$urge"/>
        <xsl:with-param name="width" select="10"/>
      </xsl:call-template>
    </div>
    <h3>Essence <span class="legend">(<xsl:value-of select="$spent"/> of <xsl:value-of select="$pool"/> spent; ☒ spent)</span></h3>
    <div class="pool">
      <xsl:for-each select="essence/*[position() &lt;= $pool]">
        <xsl:if test="position() &gt; 1 and position() mod 25 = 1"><br/></xsl:if>
        <xsl:choose>
          <xsl:when test="translate(@checked, 'TRUE', 'true') = 'true'">☒</xsl:when>
          <xsl:otherwise>☐</xsl:otherwise>
        </xsl:choose>
      </xsl:for-each>
      <xsl:if test="$pool = 0"><span class="none">—</span></xsl:if>
    </div>
  </xsl:template>

  <xsl:template name="renown">
    <h3>Renown</h3>
    <table width="100%" cellspacing="0" cellpadding="1">
      <xsl:call-template name="trait-row"><xsl:with-param name="label" select="'Cunning'"/><xsl:with-param name="value" select="renown/@cunning"/><xsl:with-param name="width" select="5"/></xsl:call-template>
      <xsl:call-template name="trait-row"><xsl:with-param name="label" select="'Glory'"/><xsl:with-param name="value" select="renown/@glory"/><xsl:with-param name="width" select="5"/></xsl:call-template>
      <xsl:call-template name="trait-row"><xsl:with-param name="label" select="'Honor'"/><xsl:with-param name="value" select="renown/@honor"/><xsl:with-param name="width" select="5"/></xsl:call-template>
      <xsl:call-template name="trait-row"><xsl:with-param name="label" select="'Purity'"/><xsl:with-param name="value" select="renown/@purity"/><xsl:with-param name="width" select="5"/></xsl:call-template>
      <xsl:call-template name="trait-row"><xsl:with-param name="label" select="'Wisdom'"/><xsl:with-param name="value" select="renown/@wisdom"/><xsl:with-param name="width" select="5"/></xsl:call-template>
    </table>
  </xsl:template>

  <!-- The gift rows that hold a name, as written (the menu adds the gift's dots). -->
  <xsl:template name="gifts">
    <xsl:variable name="named" select="gifts/*[normalize-space(@name) != '']"/>
    <xsl:choose>
      <xsl:when test="$named">
        <p class="text">
          <xsl:for-each select="$named">
            <xsl:value-of select="@name"/>
            <xsl:if test="position() != last()"><br/></xsl:if>
          </xsl:for-each>
        </p>
      </xsl:when>
      <xsl:otherwise><p class="text"><span class="none">—</span></p></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- The Rituals rating and the rites known, one a line. -->
  <xsl:template name="rites">
    <xsl:if test="rites/p[normalize-space(.) != ''] or number(rites/@ritual) &gt; 0">
      <h2>Rites</h2>
      <hr/>
      <table cellspacing="0" cellpadding="1">
        <xsl:call-template name="trait-row"><xsl:with-param name="label" select="'Rituals'"/><xsl:with-param name="value" select="rites/@ritual"/><xsl:with-param name="width" select="5"/></xsl:call-template>
      </table>
      <xsl:call-template name="text-block">
        <xsl:with-param name="title" select="''"/>
        <xsl:with-param name="field" select="rites"/>
      </xsl:call-template>
    </xsl:if>
  </xsl:template>

  <!-- The ladder from level 10 at the top down to 1, a derangement beside its level. -->
  <xsl:template name="harmony">
    <xsl:variable name="rating">
      <xsl:call-template name="rating"><xsl:with-param name="value" select="harmony/@value"/></xsl:call-template>
    </xsl:variable>
    <h3>Harmony</h3>
    <table width="100%" cellspacing="0" cellpadding="0">
      <xsl:for-each select="harmony/*[position() &lt;= 10]">
        <xsl:sort select="count(preceding-sibling::*)" data-type="number" order="descending"/>
        <xsl:variable name="level" select="count(preceding-sibling::*) + 1"/>
        <tr>
          <td class="rung" width="6%"><xsl:value-of select="$level"/></td>
          <td class="dots" width="5%">
            <xsl:choose>
              <xsl:when test="$level &lt;= $rating">●</xsl:when>
              <xsl:otherwise><span class="empty">○</span></xsl:otherwise>
            </xsl:choose>
          </td>
          <td width="89%">&#160;<span class="spec"><xsl:value-of select="."/></span></td>
        </tr>
      </xsl:for-each>
    </table>
  </xsl:template>

  <!-- ===== Weapons and armor ===== -->

  <xsl:template name="weapons">
    <xsl:if test="weapons/*[@*[. != '']]">
      <h3>Weapons</h3>
      <table class="list" width="100%" cellspacing="0" cellpadding="2">
        <tr><th>Weapon</th><th>Dmg</th><th>Range</th><th>Str.</th><th>Clip</th><th>Size</th><th>Dur.</th><th>Cost</th><th>Special</th></tr>
        <xsl:for-each select="weapons/*[@*[. != '']]">
          <tr>
            <td><b><xsl:value-of select="@name"/></b></td>
            <td><xsl:value-of select="@damage"/></td>
            <td><xsl:value-of select="@range"/></td>
            <td><xsl:value-of select="@strength"/></td>
            <td><xsl:value-of select="@clip"/></td>
            <td><xsl:value-of select="@size"/></td>
            <td><xsl:value-of select="@durability"/></td>
            <td><xsl:value-of select="@cost"/></td>
            <td><xsl:value-of select="@special"/></td>
          </tr>
        </xsl:for-each>
      </table>
    </xsl:if>
  </xsl:template>

  <xsl:template name="armor">
    <xsl:if test="armorlist/*[@*[. != '']]">
      <h3>Armor</h3>
      <table class="list" width="100%" cellspacing="0" cellpadding="2">
        <tr><th>Armor</th><th>Rating</th><th>Str.</th><th>Penalty</th><th>Speed</th><th>Cost</th><th>Special</th></tr>
        <xsl:for-each select="armorlist/*[@*[. != '']]">
          <tr>
            <td><b><xsl:value-of select="@name"/></b></td>
            <td><xsl:value-of select="@rating"/></td>
            <td><xsl:value-of select="@strength"/></td>
            <td><xsl:value-of select="@penalty"/></td>
            <td><xsl:value-of select="@speed"/></td>
            <td><xsl:value-of select="@cost"/></td>
            <td><xsl:value-of select="@special"/></td>
          </tr>
        </xsl:for-each>
      </table>
    </xsl:if>
  </xsl:template>

  <!-- ===== Description and free text ===== -->

  <xsl:template name="details">
    <table width="100%" cellspacing="0" cellpadding="2">
      <tr>
        <xsl:call-template name="pair"><xsl:with-param name="label" select="'Age'"/><xsl:with-param name="value" select="age"/></xsl:call-template>
        <xsl:call-template name="pair"><xsl:with-param name="label" select="'Apparent Age'"/><xsl:with-param name="value" select="apparentage"/></xsl:call-template>
        <xsl:call-template name="pair"><xsl:with-param name="label" select="'Gender'"/><xsl:with-param name="value" select="gender"/></xsl:call-template>
      </tr>
      <tr>
        <xsl:call-template name="pair"><xsl:with-param name="label" select="'Date of Birth'"/><xsl:with-param name="value" select="dateofbirth"/></xsl:call-template>
        <xsl:call-template name="pair"><xsl:with-param name="label" select="'First Change'"/><xsl:with-param name="value" select="firstchange"/></xsl:call-template>
        <xsl:call-template name="pair"><xsl:with-param name="label" select="'Nationality'"/><xsl:with-param name="value" select="nationality"/></xsl:call-template>
      </tr>
      <tr>
        <xsl:call-template name="pair"><xsl:with-param name="label" select="'Height'"/><xsl:with-param name="value" select="height"/></xsl:call-template>
        <xsl:call-template name="pair"><xsl:with-param name="label" select="'Weight'"/><xsl:with-param name="value" select="weight"/></xsl:call-template>
        <xsl:call-template name="pair"><xsl:with-param name="label" select="'Race'"/><xsl:with-param name="value" select="race"/></xsl:call-template>
      </tr>
      <tr>
        <xsl:call-template name="pair"><xsl:with-param name="label" select="'Hair'"/><xsl:with-param name="value" select="hair"/></xsl:call-template>
        <xsl:call-template name="pair"><xsl:with-param name="label" select="'Eyes'"/><xsl:with-param name="value" select="eyes"/></xsl:call-template>
        <td></td><td></td>
      </tr>
    </table>
  </xsl:template>

  <xsl:template name="experience">
    <xsl:if test="normalize-space(spentexperience) != '' or spentexperienceon/p[normalize-space(.) != '']">
      <h2>Experience</h2>
      <hr/>
      <table cellspacing="0" cellpadding="2">
        <tr>
          <xsl:call-template name="pair"><xsl:with-param name="label" select="'Total'"/><xsl:with-param name="value" select="experience"/></xsl:call-template>
          <xsl:call-template name="pair"><xsl:with-param name="label" select="'Spent'"/><xsl:with-param name="value" select="spentexperience"/></xsl:call-template>
        </tr>
      </table>
      <xsl:call-template name="text-block">
        <xsl:with-param name="title" select="'Spent On'"/>
        <xsl:with-param name="field" select="spentexperienceon"/>
      </xsl:call-template>
    </xsl:if>
  </xsl:template>

  <!-- A section of styled fields, shown only when one of them holds text. -->
  <xsl:template name="text-section">
    <xsl:param name="title"/>
    <xsl:param name="fields"/>
    <xsl:param name="titled" select="true()"/>
    <xsl:if test="$fields/p[normalize-space(.) != '']">
      <h2><xsl:value-of select="$title"/></h2>
      <hr/>
      <xsl:for-each select="$fields">
        <xsl:call-template name="text-block">
          <xsl:with-param name="title">
            <xsl:if test="$titled"><xsl:call-template name="field-title"/></xsl:if>
          </xsl:with-param>
          <xsl:with-param name="field" select="."/>
        </xsl:call-template>
      </xsl:for-each>
    </xsl:if>
  </xsl:template>

  <xsl:template name="field-title">
    <xsl:choose>
      <xsl:when test="self::ability">Auspice Ability</xsl:when>
      <xsl:when test="self::allies">Allies</xsl:when>
      <xsl:when test="self::mentor">Mentor</xsl:when>
      <xsl:when test="self::contacts">Contacts</xsl:when>
      <xsl:when test="self::resources">Resources</xsl:when>
      <xsl:when test="self::retainers">Retainers</xsl:when>
      <xsl:when test="self::totem">Totem</xsl:when>
      <xsl:when test="self::languages">Languages</xsl:when>
      <xsl:when test="self::derangementsinfo">Derangements</xsl:when>
      <xsl:when test="self::extraskills">More Skills</xsl:when>
      <xsl:when test="self::extramerits">More Merits</xsl:when>
      <xsl:when test="self::equipment">Equipment and Possessions</xsl:when>
    </xsl:choose>
  </xsl:template>

  <!-- One styled field, its lines kept as written; nothing when it is empty, whether it
       holds no p or one empty p. -->
  <xsl:template name="text-block">
    <xsl:param name="title"/>
    <xsl:param name="field"/>
    <xsl:if test="$field/p[normalize-space(.) != '']">
      <xsl:if test="string($title) != ''"><h3><xsl:value-of select="$title"/></h3></xsl:if>
      <p class="text">
        <xsl:for-each select="$field/p">
          <xsl:value-of select="."/>
          <xsl:if test="position() != last()"><br/></xsl:if>
        </xsl:for-each>
      </p>
    </xsl:if>
  </xsl:template>

</xsl:stylesheet>
